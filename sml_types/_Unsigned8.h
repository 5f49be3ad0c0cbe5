/*
 * Bounded to 0 through 255; used for GroupNo, AbortOnError and SMLVersion.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Unsigned8 final : public TSMLNumericType<T_Unsigned8, false, 0, 255> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Unsigned8";
};
