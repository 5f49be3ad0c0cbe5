#pragma once
// The inputs' random numbers are the block generator's.
#include "bench/Random.h"

namespace lortexdigest {
using bench::TRandom;
}  // namespace lortexdigest
