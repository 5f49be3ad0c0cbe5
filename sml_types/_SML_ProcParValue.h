#pragma once
// The value of a parameter tree node, as an explicit choice.
#include <array>

#include "CommonSrc/SML/INFRA/Choice.h"
#include "sml_types/_SML_PeriodEntry.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_TupleEntry.h"
#include "sml_types/_SML_Value.h"

class T_SML_ProcParValue final : public TExplicitChoice<T_SML_ProcParValue> {
 public:
  using TExplicitChoice::TExplicitChoice;
  static constexpr const char* Name = "T_SML_ProcParValue";
  static constexpr std::array Alternatives = {
      TAlternative{1, xmlSMLValue, &ClassOf<T_SML_Value>},
      TAlternative{2, xmlSMLPeriodEntry, &ClassOf<T_SML_PeriodEntry>},
      TAlternative{3, xmlSMLTupleEntry, &ClassOf<T_SML_TupleEntry>},
      TAlternative{4, xmlSMLTime, &ClassOf<T_SML_Time>}};
};
