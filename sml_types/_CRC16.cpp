/*
 * Checks the CRC while a message is read and supplies it while one is written, each time over the
 * bytes between FirstPosInCRC and this field.
 */
#include "sml_types/_CRC16.h"

#include <algorithm>

#include "CommonSrc/SML/INFRA/CRC.h"

template class TSMLNumericType<T_CRC16, false, 0, 65535>;

std::unique_ptr<T_CRC16> T_CRC16::CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
  auto element = NewElement<T_CRC16>(XMLId, PDUStr.Arena);
  // The window runs from the message's list header up to this field.
  const int64_t first = std::max<int64_t>(PDUStr.FirstPosInCRC, 1);
  // Positions count from 1: with first 1 and Index() 11 the window is the ten bytes at offsets 0
  // to 9.
  const std::string_view window = PDUStr.WrappedString().substr(
      static_cast<std::size_t>(first - 1), static_cast<std::size_t>(PDUStr.Index() - first));
  // Taken before LoadFromPdu, which moves the reader past the field.
  const uint16_t crc = GetCRC(window);
  element->LoadFromPdu(PDUStr);
  // A mismatch is only recorded, so reading goes on.
  element->CRCError = element->Value != crc;
  return element;
}

void T_CRC16::ToPdu(TPduWrapper& Pdu) {
  // The computed CRC stays in Value, so a second call writes it again without recomputing.
  if (Value == 0) Value = GetCRC(Pdu.View(Pdu.FirstPosInCRC, Pdu.Position()));
  PutTaggedNumericValueToPdu(false, Value, Pdu);
}
