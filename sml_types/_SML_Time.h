#pragma once
// SML time: a seconds index or a timestamp, as an explicit choice.
#include <array>

#include "CommonSrc/SML/INFRA/Choice.h"
#include "sml_types/_SML_TimeStamp.h"
#include "sml_types/_Unsigned32.h"

class T_SML_Time final : public TExplicitChoice<T_SML_Time> {
 public:
  using TExplicitChoice::TExplicitChoice;
  static constexpr const char* Name = "T_SML_Time";
  static constexpr std::array Alternatives = {
      TAlternative{1, xmlSecIndex, &ClassOf<T_Unsigned32>},
      TAlternative{2, xmlTimeStamp, &ClassOf<T_SML_TimeStamp>}};
};
