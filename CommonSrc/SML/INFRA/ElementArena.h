#pragma once
// Memory for element objects. A conversion owns one arena and hands it to its
// reader, through which every element read is made: such objects take their
// memory from the arena by moving a pointer, deleting one frees nothing, and
// between messages the arena takes all its memory back once no object of it
// is left. Elements made without an arena take their memory from the heap.
#include <cstddef>
#include <new>

// Under AddressSanitizer, memory of the arena that no object holds is
// poisoned, so that a use after delete is caught as with the heap.
#if defined(__SANITIZE_ADDRESS__)
#define LORTEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LORTEX_ASAN 1
#endif
#endif

class TElementArena {
 public:
  TElementArena();
  TElementArena(const TElementArena&) = delete;
  TElementArena& operator=(const TElementArena&) = delete;
  // Frees the arena's memory; no object of it may be left by then.
  ~TElementArena();

  // The memory of one element object, from Arena or, when Arena is null,
  // from the heap; and its release to wherever it came from. The common case,
  // a pointer moved, stands apart from the rest and is inline where elements
  // are made and destroyed: 9.4 M instructions as one call with the rest,
  // 3.1 M as a call of its own, and no call now (callgrind, 1 MB
  // block, 92 M -> 88 M -> 79 M in all).
  [[gnu::always_inline]] static void* Allocate(TElementArena* Arena, std::size_t Size) {
    const std::size_t total = sizeof(THeader) + RoundUp(Size);
#if !defined(LORTEX_ASAN)
    if (Arena && total <= static_cast<std::size_t>(Arena->FEnd - Arena->FNext)) {
      THeader* header = new (Arena->FNext) THeader{Arena, total};
      Arena->FNext += total;
      ++Arena->FLive;
      return header + 1;
    }
#endif
    return AllocateElsewhere(Arena, total);
  }
  [[gnu::always_inline]] static void Release(void* Object) noexcept {
    if (!Object) return;
    THeader* header = static_cast<THeader*>(Object) - 1;
#if !defined(LORTEX_ASAN)
    if (header->Owner) {
      --header->Owner->FLive;
      return;
    }
#endif
    ReleaseElsewhere(header);
  }

  // Makes all of the arena's memory free for reuse, unless an object of it
  // is still alive.
  void Recycle() noexcept;

  // Objects that took their memory from the arena and still hold it.
  std::size_t LiveObjects() const {
    return FLive;
  }
  // Blocks of memory the arena holds besides its own first one.
  std::size_t Chunks() const;

 private:
  // The alignment of the heap's operator new. Not that of std::max_align_t,
  // which MinGW's headers give differently depending on which is included
  // first, while this layout must be the same wherever it is inlined.
  static constexpr std::size_t Align = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  // Every object is preceded by its header, which names the arena it came
  // from (none for the heap); the object behind it keeps the heap's alignment.
  struct alignas(Align) THeader {
    TElementArena* Owner;
    std::size_t Size;
  };
  static constexpr std::size_t RoundUp(std::size_t n) {
    return (n + Align - 1) / Align * Align;
  }

  struct TChunk;
  // A chunk with its link takes 32 KiB.
  static constexpr std::size_t ChunkBytes = 32 * 1024 - Align;
  static void* AllocateElsewhere(TElementArena* Arena, std::size_t Total);
  static void ReleaseElsewhere(THeader* Header) noexcept;
  void* Take(std::size_t Size);
  void NextChunk();

  // The first block is part of the arena, so that a small message costs no
  // allocation at all; the chunks after it are allocated as needed and kept.
  static constexpr std::size_t FirstBytes = 4096;
  alignas(Align) char FFirstBlock[FirstBytes];
  TChunk* FFirst = nullptr;
  TChunk* FCurrent = nullptr;
  char* FNext = FFirstBlock;
  char* FEnd = FFirstBlock + FirstBytes;
  std::size_t FLive = 0;
};
