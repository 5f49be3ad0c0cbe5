#pragma once
// The generic choice: the tag of the chosen alternative and the alternative,
// which the choice owns.
#include <cstdint>
#include <memory>

#include "CommonSrc/SML/INFRA/Base.h"

class TChoice : public TBase {
 public:
  using TBase::TBase;
  static constexpr bool IsChoice = true;
  TChoice* AsChoice() override { return this; }

  int32_t Tag = 0;
  std::unique_ptr<TBase> Value;
};
