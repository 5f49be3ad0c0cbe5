/*
 * Measures heap use while a TAllocationProbe exists: the constructor clears the counters and arms
 * them, the destructor disarms them. Allocated and Released are told of each block and update the
 * atomic counters, which Peak reads. The counters are shared by the whole program, so use one
 * probe at a time.
 */
#include "AllocationProbe.h"

#include <malloc.h>

#include <atomic>

namespace {

std::size_t BlockSize(void* Block) {
#if defined(_WIN32)
  return _msize(Block);
#else
  return malloc_usable_size(Block);
#endif
}

std::atomic<bool> Armed{false};
std::atomic<int64_t> Live{0};
std::atomic<int64_t> PeakLive{0};
std::atomic<int64_t> Largest{0};

void RaiseTo(std::atomic<int64_t>& Max, int64_t Value) {
  int64_t seen = Max.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once this or another thread has stored a
  // value at least as high.
  while (seen < Value && !Max.compare_exchange_weak(seen, Value, std::memory_order_relaxed)) {
  }
}

}  // namespace

namespace hosttest {

TAllocationProbe::TAllocationProbe() {
  Live = 0;
  PeakLive = 0;
  Largest = 0;
  // Armed last, so that counting starts from cleared counters.
  Armed = true;
}

TAllocationProbe::~TAllocationProbe() {
  Armed = false;
}

TAllocationPeak TAllocationProbe::Peak() const {
  return {PeakLive.load(), Largest.load()};
}

void TAllocationProbe::Allocated(void* Block, std::size_t Size) noexcept {
  if (!Armed.load(std::memory_order_relaxed)) return;
  const auto n = static_cast<int64_t>(BlockSize(Block));
  // fetch_add returns the old total, so n is added again to get the new one: 100 live plus a block
  // of 32 offers 132 as the peak.
  RaiseTo(PeakLive, Live.fetch_add(n, std::memory_order_relaxed) + n);
  // Largest records the requested size, while the live total uses the real block size, which
  // Released can query again.
  RaiseTo(Largest, static_cast<int64_t>(Size));
}

// Call it before the block is freed, since its size is still read from the heap.
void TAllocationProbe::Released(void* Block) noexcept {
  if (Block && Armed.load(std::memory_order_relaxed))
    Live.fetch_sub(static_cast<int64_t>(BlockSize(Block)), std::memory_order_relaxed);
}

}  // namespace hosttest
