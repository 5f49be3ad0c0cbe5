/*
 * Writes the body as a two-element list: a fixed-width tag, then the chosen alternative.
 */
#include "sml_types/_SML_MessageBody.h"

template class TExplicitChoice<T_SML_MessageBody>;

void T_SML_MessageBody::ToPdu(TPduWrapper& Pdu) {
  TBase& value = Alternative();
  const auto tag = static_cast<uint32_t>(Tag);
  // The tag goes out high byte first with leading zeros kept: 0x0201 gives 72 65 00 00 02 01.
  const char head[6] = {'\x72',
                        '\x65',
                        static_cast<char>(tag >> 24),
                        static_cast<char>(tag >> 16),
                        static_cast<char>(tag >> 8),
                        static_cast<char>(tag)};
  Pdu.AppendString({head, sizeof head});
  value.ToPdu(Pdu);
}
