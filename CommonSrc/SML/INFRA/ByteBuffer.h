#pragma once
// The growing block of bytes behind both writers, handed over whole to the
// result buffer. It lives on the C heap and grows by realloc, which can move
// a large block to more room without copying it and does not touch the room
// before it is written, so a writer's peak memory stays near its text; on
// Linux a large block is a mapping of its own instead, grown by mremap.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class TByteBuffer {
 public:
  TByteBuffer() = default;
  TByteBuffer(TByteBuffer&& Other) noexcept;
  TByteBuffer& operator=(TByteBuffer&& Other) noexcept;
  ~TByteBuffer();

  // Bytes behind the room that a writer may store into without committing
  // them, so that short pieces can be copied by a few moves of fixed width.
  static constexpr std::size_t Slack = 64;

  // Room for Count more bytes at the end, which the caller writes and then
  // adds with Commit; Slack more bytes after them may be written too.
  char* Room(std::size_t Count) {
    if (FCapacity - FSize < Count) Grow(Count);
    return FData + FSize;
  }
  // The same while the bytes stay within Limit bytes in all, which the room
  // never passes; null, with nothing changed, when Count more would.
  char* Room(std::size_t Count, std::size_t Limit) {
    if (FCapacity - FSize < Count) return GrowWithin(Count, Limit);
    return FData + FSize;
  }
  void Commit(std::size_t Count) { FSize += Count; }
  // Room for Capacity bytes in all, at most Limit, made at once where room
  // not written takes no memory (Linux); elsewhere nothing.
  void Reserve(std::size_t Capacity, std::size_t Limit = SIZE_MAX);
  // The room at hand and where it begins.
  std::size_t Free() const { return FCapacity - FSize; }
  char* End() { return FData + FSize; }
  void Append(std::string_view s) {
    if (s.empty()) return;
    std::memcpy(Room(s.size()), s.data(), s.size());
    FSize += s.size();
  }
  void Append(char c) {
    *Room(1) = c;
    ++FSize;
  }
  // Keeps the first Size bytes; a larger size changes nothing.
  void Truncate(std::size_t Size) {
    if (Size < FSize) FSize = Size;
  }
  // Gives the room beyond the bytes back, when it is more than a little; the
  // block may move.
  void ShrinkToFit() noexcept;

  const char* Data() const { return FData; }
  std::size_t Size() const { return FSize; }
  std::string_view View() const { return {FData, FSize}; }
  // A copy of the bytes; the buffer is empty afterwards.
  std::string TakeString();

 private:
  void Grow(std::size_t Count, std::size_t Limit = SIZE_MAX);
  void Resize(std::size_t Capacity);
  char* GrowWithin(std::size_t Count, std::size_t Limit);
#if defined(__linux__)
  // The block as a mapping of its own of Capacity bytes; false, with nothing
  // changed, when the system gives none.
  bool Map(std::size_t Capacity);
#endif
  void Release() noexcept;

  char* FData = nullptr;
  std::size_t FSize = 0;
  std::size_t FCapacity = 0;
  // A large block is a mapping of its own of this many bytes; 0 for a block
  // of the C heap.
  std::size_t FMapLength = 0;
};
