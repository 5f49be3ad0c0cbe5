#pragma once
// Watches the program's allocation functions (FailingAllocation.cpp), and so
// the loaded library's allocations, while armed: the peak of the bytes held
// beyond what was held when armed, and the largest single block.
#include <cstddef>
#include <cstdint>

namespace hosttest {

struct TAllocationPeak {
  int64_t PeakBytes = 0;
  int64_t LargestBlock = 0;
};

class TAllocationProbe {
 public:
  TAllocationProbe();
  ~TAllocationProbe();
  TAllocationProbe(const TAllocationProbe&) = delete;
  TAllocationProbe& operator=(const TAllocationProbe&) = delete;
  TAllocationPeak Peak() const;

  // Called by the allocation functions for every block they hand out or take back.
  static void Allocated(void* Block, std::size_t Size) noexcept;
  static void Released(void* Block) noexcept;
};

}  // namespace hosttest
