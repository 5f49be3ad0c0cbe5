#include "CommonSrc/SML/INFRA/ByteBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

TByteBuffer::TByteBuffer(TByteBuffer&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr)),
      FSize(std::exchange(Other.FSize, 0)),
      FCapacity(std::exchange(Other.FCapacity, 0)) {}

TByteBuffer& TByteBuffer::operator=(TByteBuffer&& Other) noexcept {
  if (this != &Other) {
    std::free(FData);
    FData = std::exchange(Other.FData, nullptr);
    FSize = std::exchange(Other.FSize, 0);
    FCapacity = std::exchange(Other.FCapacity, 0);
  }
  return *this;
}

TByteBuffer::~TByteBuffer() {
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
  std::size_t capacity = FCapacity < 512 ? 512 : FCapacity;
  while (capacity < needed) capacity *= 2;
  if (capacity > Limit) capacity = needed > Limit ? needed : Limit;
  void* data = std::realloc(FData, capacity + Slack);
  if (!data) throw std::bad_alloc();
  FData = static_cast<char*>(data);
  FCapacity = capacity;
}

char* TByteBuffer::GrowWithin(std::size_t Count, std::size_t Limit) {
  if (FSize > Limit || Count > Limit - FSize) return nullptr;
  Grow(Count, Limit);
  return FData + FSize;
}

void TByteBuffer::Fit() noexcept {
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
