#pragma once
// Memory for element objects. While a TElementArena::TScope lives on a
// thread, the element objects made on that thread take their memory from its
// arena by moving a pointer; deleting one frees nothing, and when the scope
// ends with no object of it left, the arena is reset and reuses its memory.
// Outside every scope, elements take their memory from the heap, one by one.
#include <cstddef>

class TElementArena {
 public:
  TElementArena();
  TElementArena(const TElementArena&) = delete;
  TElementArena& operator=(const TElementArena&) = delete;
  // Frees the arena's memory; no object of it may be left by then.
  ~TElementArena();

  // Makes an arena the current one of this thread for the scope's lifetime.
  class TScope {
   public:
    explicit TScope(TElementArena& Arena);
    TScope(const TScope&) = delete;
    TScope& operator=(const TScope&) = delete;
    ~TScope();

   private:
    TElementArena& FArena;
    TElementArena* FPrevious;
  };

  // The memory of one element object, from the current arena or the heap,
  // and its release.
  static void* Allocate(std::size_t Size);
  static void Release(void* Object) noexcept;

  // Objects that took their memory from the arena and still hold it.
  std::size_t LiveObjects() const { return FLive; }
  // Blocks of memory the arena holds besides its own first one.
  std::size_t Chunks() const;

 private:
  struct TChunk;
  void* Take(std::size_t Size);
  void NextChunk();
  void Reset() noexcept;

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
