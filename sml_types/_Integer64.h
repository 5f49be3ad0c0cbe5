/*
 * Uses the same flag and bounds as T_Integer, but is a distinct type.
 */
#pragma once
#include <cstdint>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"

class T_Integer64 final : public TSMLNumericType<T_Integer64, true, -INT64_MAX, INT64_MAX> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_Integer64";
};
