/*
 * Gives the shared numeric code symmetric 64-bit bounds, which leave out INT64_MIN.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Integer final : public TSMLNumericType<T_Integer, true, -INT64_MAX, INT64_MAX> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Integer";
};
