#pragma once
// One whole SML message, the unit in which the conversions work.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_CRC16.h"
#include "sml_types/_Null.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_MessageBody.h"
#include "sml_types/_Unsigned8.h"

class T_SML_Message final : public TStructure<T_SML_Message> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_Message";

  std::unique_ptr<T_OctetString> TransactionId;
  std::unique_ptr<T_Unsigned8> GroupNo;
  std::unique_ptr<T_Unsigned8> AbortOnError;
  std::unique_ptr<T_SML_MessageBody> MessageBody;
  std::unique_ptr<T_CRC16> CRC16;
  std::unique_ptr<T_Null> EndOfSMlMessage;

  static constexpr auto Fields =
      std::tuple{Field(&T_SML_Message::TransactionId, xmlTransactionId),
                 Field(&T_SML_Message::GroupNo, xmlGroupNo),
                 Field(&T_SML_Message::AbortOnError, xmlAbortOnError),
                 Field(&T_SML_Message::MessageBody, xmlMessageBody),
                 Field(&T_SML_Message::CRC16, xmlCRC16),
                 Field(&T_SML_Message::EndOfSMlMessage, xmlEndOfSMlMessage)};

  // Both mark where the message's CRC window begins before the list header.
  static std::unique_ptr<T_SML_Message> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr);
  void ToPdu(TPduWrapper& Pdu) override;

  // The CRC read from the PDU did not match the message's bytes.
  bool CRCError = false;
};

extern template class TStructure<T_SML_Message>;
