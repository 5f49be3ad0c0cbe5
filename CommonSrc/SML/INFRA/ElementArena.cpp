#include "CommonSrc/SML/INFRA/ElementArena.h"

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

#if defined(LORTEX_ASAN)
#include <sanitizer/asan_interface.h>
#define LORTEX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LORTEX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LORTEX_POISON(p, n) ((void)(p), (void)(n))
#define LORTEX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Every object is preceded by its header, which names the arena it came
// from (none for the heap); the object behind it keeps the heap's alignment.
struct alignas(std::max_align_t) THeader {
  TElementArena* Owner;
  std::size_t Size;
};

constexpr std::size_t Align = alignof(std::max_align_t);
// A chunk with its link takes 32 KiB.
constexpr std::size_t ChunkBytes = 32 * 1024 - Align;

constexpr std::size_t RoundUp(std::size_t n) {
  return (n + Align - 1) / Align * Align;
}

}  // namespace

struct TElementArena::TChunk {
  TChunk* Next;
  alignas(std::max_align_t) char Data[ChunkBytes];
};

TElementArena::TElementArena() {
  static_assert(sizeof(TChunk) == 32 * 1024);
  LORTEX_POISON(FFirstBlock, FirstBytes);
}

TElementArena::~TElementArena() {
  LORTEX_UNPOISON(FFirstBlock, FirstBytes);
  while (FFirst) {
    TChunk* next = FFirst->Next;
    LORTEX_UNPOISON(FFirst->Data, ChunkBytes);
    delete FFirst;
    FFirst = next;
  }
}

std::size_t TElementArena::Chunks() const {
  std::size_t n = 0;
  for (const TChunk* c = FFirst; c; c = c->Next) ++n;
  return n;
}

void* TElementArena::Allocate(TElementArena* Arena, std::size_t Size) {
  const std::size_t total = sizeof(THeader) + RoundUp(Size);
  TElementArena* arena = total <= ChunkBytes ? Arena : nullptr;
  void* block = arena ? arena->Take(total) : ::operator new(total);
  THeader* header = new (block) THeader{arena, total};
  return header + 1;
}

void TElementArena::Release(void* Object) noexcept {
  if (!Object) return;
  THeader* header = static_cast<THeader*>(Object) - 1;
  TElementArena* arena = header->Owner;
  if (!arena) {
    ::operator delete(header);
    return;
  }
  --arena->FLive;
  LORTEX_POISON(header, header->Size);
}

void* TElementArena::Take(std::size_t Size) {
  if (static_cast<std::size_t>(FEnd - FNext) < Size) NextChunk();
  void* block = FNext;
  FNext += Size;
  ++FLive;
  LORTEX_UNPOISON(block, Size);
  return block;
}

// The chunk after the current one: one kept from an earlier use, or a new one.
void TElementArena::NextChunk() {
  TChunk* next = FCurrent ? FCurrent->Next : FFirst;
  if (!next) {
    next = new TChunk;
    next->Next = nullptr;
    LORTEX_POISON(next->Data, ChunkBytes);
    (FCurrent ? FCurrent->Next : FFirst) = next;
  }
  FCurrent = next;
  FNext = next->Data;
  FEnd = next->Data + ChunkBytes;
}

void TElementArena::Recycle() noexcept {
  // An object still alive keeps the memory it holds.
  if (FLive > 0) return;
  FCurrent = nullptr;
  FNext = FFirstBlock;
  FEnd = FFirstBlock + FirstBytes;
}
