/*
 * Hands out memory by moving a pointer through a first block inside the arena, then through a
 * linked list of chunks. A header before each object names its owner, which tells arena memory
 * from heap memory on release. Releasing an arena object here only lowers the live count; its
 * memory is used again once Recycle has found that count at zero.
 */
#include "CommonSrc/SML/INFRA/ElementArena.h"

#include <new>

#if defined(LORTEX_ASAN)
#include <sanitizer/asan_interface.h>
#define LORTEX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LORTEX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LORTEX_POISON(p, n) ((void)(p), (void)(n))
#define LORTEX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

struct TElementArena::TChunk {
  TChunk* Next;
  alignas(Align) char Data[ChunkBytes];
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

void* TElementArena::AllocateElsewhere(TElementArena* Arena, std::size_t Total) {
  // A request larger than a chunk goes to the heap, and its header gets a null owner.
  TElementArena* arena = Total <= ChunkBytes ? Arena : nullptr;
  void* block = arena ? arena->Take(Total) : ::operator new(Total);
  THeader* header = new (block) THeader{arena, Total};
  return header + 1;
}

void TElementArena::ReleaseElsewhere(THeader* Header) noexcept {
  TElementArena* arena = Header->Owner;
  if (!arena) {
    ::operator delete(Header);
    return;
  }
  --arena->FLive;
  LORTEX_POISON(Header, Header->Size);
}

void* TElementArena::Take(std::size_t Size) {
  // What is left of the current block is skipped. AllocateElsewhere passes no more than
  // ChunkBytes, so a fresh chunk has room.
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
  // With no current chunk, NextChunk starts again from FFirst and reuses the chunks already
  // allocated.
  FCurrent = nullptr;
  FNext = FFirstBlock;
  FEnd = FFirstBlock + FirstBytes;
}
