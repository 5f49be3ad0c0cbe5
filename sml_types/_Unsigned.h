/*
 * Serves as the unsigned alternative of T_SML_Value, bounded to 0 through INT64_MAX.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Unsigned final : public TSMLNumericType<T_Unsigned, false, 0, INT64_MAX> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Unsigned";
};
