#pragma once
// Memory for element objects. A conversion owns one arena and hands it to its
// reader, through which every element read is made: such objects take their
// memory from the arena by moving a pointer, deleting one frees nothing, and
// between messages the arena takes all its memory back once no object of it
// is left. Elements made without an arena take their memory from the heap.
#include <cstddef>

class TElementArena {
 public:
  TElementArena();
  TElementArena(const TElementArena&) = delete;
  TElementArena& operator=(const TElementArena&) = delete;
  // Frees the arena's memory; no object of it may be left by then.
  ~TElementArena();

  // The memory of one element object, from Arena or, when Arena is null,
  // from the heap; and its release to wherever it came from.
  static void* Allocate(TElementArena* Arena, std::size_t Size);
  static void Release(void* Object) noexcept;

  // Makes all of the arena's memory free for reuse, unless an object of it
  // is still alive.
  void Recycle() noexcept;

  // Objects that took their memory from the arena and still hold it.
  std::size_t LiveObjects() const { return FLive; }
  // Blocks of memory the arena holds besides its own first one.
  std::size_t Chunks() const;

 private:
  struct TChunk;
  void* Take(std::size_t Size);
  void NextChunk();

  // The first block is part of the arena, so that a small message costs no
  // allocation at all; the chunks after it are allocated as needed and kept.
  static constexpr std::size_t FirstBytes = 4096;
  alignas(std::max_align_t) char FFirstBlock[FirstBytes];
  TChunk* FFirst = nullptr;
  TChunk* FCurrent = nullptr;
  char* FNext = FFirstBlock;
  char* FEnd = FFirstBlock + FirstBytes;
  std::size_t FLive = 0;
};
