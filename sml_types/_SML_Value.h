#pragma once
// SML value: an implicit choice, told apart in the PDU by the type bits of
// the alternative's own TL field.
#include <array>

#include "CommonSrc/SML/INFRA/Choice.h"
#include "sml_types/_Boolean.h"
#include "sml_types/_Integer.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_Unsigned.h"

class T_SML_Value final : public TChoiceType<T_SML_Value> {
 public:
  using TChoiceType::TChoiceType;
  static constexpr const char* Name = "T_SML_Value";
  static constexpr std::array Alternatives = {
      TAlternative{0, xmlOctetStringValue, &ClassOf<T_OctetString>},
      TAlternative{4, xmlBooleanValue, &ClassOf<T_Boolean>},
      TAlternative{5, xmlIntegerValue, &ClassOf<T_Integer>},
      TAlternative{6, xmlUnsignedValue, &ClassOf<T_Unsigned>}};

  static std::unique_ptr<T_SML_Value> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr);
  void ToPdu(TPduWrapper& Pdu) override;
};
