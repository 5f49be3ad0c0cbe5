/*
 * Narrows the shared numeric code to the range of one signed byte.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Integer8 final : public TSMLNumericType<T_Integer8, true, -128, 127> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Integer8";
};
