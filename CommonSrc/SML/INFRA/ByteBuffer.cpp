#include "CommonSrc/SML/INFRA/ByteBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t FirstCapacity = 512;

#if defined(__linux__)
// From this size on a block is a mapping of its own, in huge pages where the
// kernel has them: the first touch of each 4 KiB page took most of the time
// of a 10 MB block's conversion here (PduToXml 233 -> 115 ms, 34,000 -> 590
// page faults); below it the C heap serves better.
constexpr std::size_t MapThreshold = std::size_t{4} << 20;
// The mapping grows in whole huge pages.
constexpr std::size_t MapUnit = std::size_t{2} << 20;

std::size_t MapLengthFor(std::size_t Capacity) {
  return (Capacity + TByteBuffer::Slack + MapUnit - 1) / MapUnit * MapUnit;
}
#endif

}  // namespace

TByteBuffer::TByteBuffer(TByteBuffer&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr)),
      FSize(std::exchange(Other.FSize, 0)),
      FCapacity(std::exchange(Other.FCapacity, 0)),
      FMapLength(std::exchange(Other.FMapLength, 0)) {}

TByteBuffer& TByteBuffer::operator=(TByteBuffer&& Other) noexcept {
  if (this != &Other) {
    Release();
    FData = std::exchange(Other.FData, nullptr);
    FSize = std::exchange(Other.FSize, 0);
    FCapacity = std::exchange(Other.FCapacity, 0);
    FMapLength = std::exchange(Other.FMapLength, 0);
  }
  return *this;
}

TByteBuffer::~TByteBuffer() {
  Release();
}

void TByteBuffer::Release() noexcept {
#if defined(__linux__)
  if (FMapLength > 0) {
    munmap(FData, FMapLength);
    return;
  }
#endif
  std::free(FData);
}

std::string TByteBuffer::TakeString() {
  std::string bytes(View());
  *this = TByteBuffer();
  return bytes;
}

// The room doubles, so that appending stays linear in the length of the
// text, up to Limit.
void TByteBuffer::Grow(std::size_t Count, std::size_t Limit) {
  if (Count > SIZE_MAX / 4 - FSize) throw std::bad_alloc();
  const std::size_t needed = FSize + Count;
  std::size_t capacity = std::max(FCapacity, FirstCapacity);
  while (capacity < needed) capacity *= 2;
  if (capacity > Limit) capacity = needed > Limit ? needed : Limit;
  Resize(capacity);
}

void TByteBuffer::Reserve(std::size_t Capacity, std::size_t Limit) {
#if defined(__linux__)
  Capacity = std::min(std::max(Capacity, FirstCapacity), std::min(Limit, SIZE_MAX / 4));
  if (Capacity <= FCapacity) return;
  // Address space that the system does not give for room asked for ahead is
  // no failure: the block then grows as it would have.
  if (Capacity + Slack >= MapThreshold) {
    Map(Capacity);
    return;
  }
  Resize(Capacity);
#else
  // Elsewhere room asked for may be memory taken, not address space alone.
  (void)Capacity;
  (void)Limit;
#endif
}

void TByteBuffer::Resize(std::size_t Capacity) {
#if defined(__linux__)
  if (Capacity + Slack >= MapThreshold) {
    if (!Map(Capacity)) throw std::bad_alloc();
    return;
  }
#endif
  void* data = std::realloc(FData, Capacity + Slack);
  if (!data) throw std::bad_alloc();
  FData = static_cast<char*>(data);
  FCapacity = Capacity;
}

char* TByteBuffer::GrowWithin(std::size_t Count, std::size_t Limit) {
  if (FSize > Limit || Count > Limit - FSize) return nullptr;
  Grow(Count, Limit);
  return FData + FSize;
}

#if defined(__linux__)
bool TByteBuffer::Map(std::size_t Capacity) {
  const std::size_t length = MapLengthFor(Capacity);
  void* data;
  if (FMapLength > 0) {
    data = mremap(FData, FMapLength, length, MREMAP_MAYMOVE);
  } else {
    // Pages are committed as they are written, like those of the heap.
    data = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (data != MAP_FAILED) {
      madvise(data, length, MADV_HUGEPAGE);
      if (FSize > 0) std::memcpy(data, FData, FSize);
      std::free(FData);
    }
  }
  if (data == MAP_FAILED) return false;
  FData = static_cast<char*>(data);
  FCapacity = Capacity;
  FMapLength = length;
  return true;
}
#endif

void TByteBuffer::ShrinkToFit() noexcept {
#if defined(__linux__)
  if (FMapLength > 0) {
    // Whole huge pages are given back, the mapping does not move.
    const std::size_t length = MapLengthFor(FSize);
    if (length < FMapLength && mremap(FData, FMapLength, length, 0) != MAP_FAILED) {
      FMapLength = length;
      FCapacity = std::min(FCapacity, length - Slack);
    }
    return;
  }
#endif
  // Room of less than a page is not worth a call.
  if (FCapacity - FSize < 4096) return;
  if (FSize == 0) {
    std::free(FData);
    FData = nullptr;
    FCapacity = 0;
    return;
  }
  // Shrinking in place; when it fails the block stays as it is.
  if (void* data = std::realloc(FData, FSize + Slack)) {
    FData = static_cast<char*>(data);
    FCapacity = FSize;
  }
}
