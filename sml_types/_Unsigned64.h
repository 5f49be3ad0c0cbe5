/*
 * Bounded by INT64_MAX, the same limits as T_Unsigned; used for the Status members.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Unsigned64 final : public TSMLNumericType<T_Unsigned64, false, 0, INT64_MAX> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Unsigned64";
};
