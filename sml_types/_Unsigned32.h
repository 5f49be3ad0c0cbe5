/*
 * Covers the full unsigned 32-bit range; used for RegPeriod and T_SML_Time's seconds index.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Unsigned32 final : public TSMLNumericType<T_Unsigned32, false, 0, 4294967295> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Unsigned32";
};
