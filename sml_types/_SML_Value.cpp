#include "sml_types/_SML_Value.h"

template class TChoiceType<T_SML_Value>;

std::unique_ptr<T_SML_Value> T_SML_Value::CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
  TNestingGuard guard(PDUStr, Name);
  auto c = NewElement<T_SML_Value>(XMLId, PDUStr.Arena);
  const int32_t tag = (PDUStr.Inspect() & 0x70) >> 4;
  c->Tag = tag;
  const TAlternative* a = Find(tag);
  if (!a) IllegalTag(PDUStr, tag);
  c->Choose(*a, a->Class->CreateFromPduStr(a->Id, PDUStr));
  return c;
}

void T_SML_Value::ToPdu(TPduWrapper& Pdu) {
  Alternative().ToPdu(Pdu);
}
