/*
 * A number with the bounds of T_Unsigned32, kept as a distinct type for T_SML_Time.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_SML_TimeStamp final : public TSMLNumericType<T_SML_TimeStamp, false, 0, 4294967295> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_SML_TimeStamp";
};
