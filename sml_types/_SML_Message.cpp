#include "sml_types/_SML_Message.h"

#include "CommonSrc/SML/INFRA/StructureMembers.h"

template class TStructure<T_SML_Message>;

std::unique_ptr<T_SML_Message> T_SML_Message::CreateFromPduStr(TXMLId XMLId,
                                                               TStringWrapper& PDUStr) {
  // Must come before the base call, which moves the index past the list header.
  PDUStr.FirstPosInCRC = PDUStr.Index();
  auto message = TStructure::CreateFromPduStr(XMLId, PDUStr);
  message->CRCError = message->CRC16->CRCError;
  return message;
}

void T_SML_Message::ToPdu(TPduWrapper& Pdu) {
  Pdu.FirstPosInCRC = Pdu.Position();
  TStructure::ToPdu(Pdu);
}
