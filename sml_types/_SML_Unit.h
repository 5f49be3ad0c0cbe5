/*
 * A unit code bounded to 0 through 255, distinct in type from T_Unsigned8.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_SML_Unit final : public TSMLNumericType<T_SML_Unit, false, 0, 255> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_SML_Unit";
};
