#pragma once
// The CRC field of an SML message. Reading compares the value with the CRC
// of the message's bytes; writing fills in that CRC when the value is 0.
#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_CRC16 final : public TSMLNumericType<T_CRC16, false, 0, 65535> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_CRC16";
  static std::unique_ptr<T_CRC16> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr);
  void ToPdu(TPduWrapper& Pdu) override;

  bool CRCError = false;
};
