// The program's replacement of the allocation functions, with the counter
// behind TFailingAllocation and the hooks of TAllocationProbe. A library that
// carries its own C++ runtime (the shipped build) takes its memory from
// malloc, calloc and realloc, which the program then replaces, each handing
// on to the next definition in the process (the C library's, or valgrind's);
// a library on the shared runtime (the sanitizer builds, whose runtime owns
// malloc) takes it from the program's operator new, replaced instead.
#include "FailingAllocation.h"

#include "AllocationProbe.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(LORTEX_LIBRARY_OWN_RUNTIME)
#include <dlfcn.h>
#endif

namespace {

bool Armed = false;
long FailAt = -1;
long Counted = 0;
bool FailureMade = false;

// Whether the allocation being made is the one that must fail. On Windows
// nothing is replaced: the DLL allocates out of the program's reach.
[[maybe_unused]] bool FailThisOne() {
  if (!Armed || Counted++ != FailAt) return false;
  FailureMade = true;
  return true;
}

}  // namespace

namespace hosttest {

// The state is shared by the whole program, so only one object may live at a time: a second would
// restart the first one's count and disarm it when destroyed.
TFailingAllocation::TFailingAllocation(long Fail) {
  FailAt = Fail;
  Counted = 0;
  FailureMade = false;
  Armed = true;
}

TFailingAllocation::~TFailingAllocation() {
  Armed = false;
}

long TFailingAllocation::Count() const {
  return Counted;
}

bool TFailingAllocation::Failed() const {
  return FailureMade;
}

}  // namespace hosttest

#if defined(LORTEX_LIBRARY_OWN_RUNTIME)

namespace {

using TMalloc = void* (*)(std::size_t);
using TCalloc = void* (*)(std::size_t, std::size_t);
using TRealloc = void* (*)(void*, std::size_t);
using TFree = void (*)(void*);

// Looking the next definitions up may allocate itself; such early requests
// are served from this block, which is never given back.
alignas(std::max_align_t) char Bootstrap[64 * 1024];
std::size_t BootstrapUsed = 0;
bool Resolving = false;

void* FromBootstrap(std::size_t Size) {
  const std::size_t aligned =
      (Size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  if (aligned > sizeof Bootstrap - BootstrapUsed) return nullptr;
  void* p = Bootstrap + BootstrapUsed;
  BootstrapUsed += aligned;
  return p;
}

bool IsBootstrap(const void* p) {
  const char* c = static_cast<const char*>(p);
  return c >= Bootstrap && c < Bootstrap + sizeof Bootstrap;
}

struct TNext {
  TMalloc Malloc = nullptr;
  TCalloc Calloc = nullptr;
  TRealloc Realloc = nullptr;
  TFree Free = nullptr;
};

const TNext& Next() {
  static TNext next;
  if (!next.Free && !Resolving) {
    Resolving = true;
    next.Malloc = reinterpret_cast<TMalloc>(dlsym(RTLD_NEXT, "malloc"));
    next.Calloc = reinterpret_cast<TCalloc>(dlsym(RTLD_NEXT, "calloc"));
    next.Realloc = reinterpret_cast<TRealloc>(dlsym(RTLD_NEXT, "realloc"));
    next.Free = reinterpret_cast<TFree>(dlsym(RTLD_NEXT, "free"));
    Resolving = false;
  }
  return next;
}

}  // namespace

// Visible to the library, which the program's hidden-visibility build would
// otherwise keep them from.
#define LORTEX_REPLACES __attribute__((visibility("default")))

extern "C" {

LORTEX_REPLACES void* malloc(std::size_t Size) {
  const TNext& next = Next();
  if (!next.Malloc) return FromBootstrap(Size);
  if (FailThisOne()) return nullptr;
  void* p = next.Malloc(Size);
  if (p) hosttest::TAllocationProbe::Allocated(p, Size);
  return p;
}

LORTEX_REPLACES void* calloc(std::size_t Count, std::size_t Size) {
  const TNext& next = Next();
  if (!next.Calloc) {
    if (Size != 0 && Count > SIZE_MAX / Size) return nullptr;
    void* p = FromBootstrap(Count * Size);
    if (p) std::memset(p, 0, Count * Size);
    return p;
  }
  if (FailThisOne()) return nullptr;
  void* p = next.Calloc(Count, Size);
  if (p) hosttest::TAllocationProbe::Allocated(p, Count * Size);
  return p;
}

LORTEX_REPLACES void* realloc(void* Block, std::size_t Size) {
  const TNext& next = Next();
  if (IsBootstrap(Block) || !next.Realloc) {
    void* p = malloc(Size);
    if (p && Block) {
      // The old block lies inside Bootstrap, and is no larger than what is left of it.
      const auto left =
          static_cast<std::size_t>(Bootstrap + sizeof Bootstrap - static_cast<const char*>(Block));
      std::memcpy(p, Block, Size < left ? Size : left);
    }
    return p;
  }
  if (FailThisOne()) return nullptr;
  // The old block's size counts as given back only when the new one is made.
  hosttest::TAllocationProbe::Released(Block);
  void* p = next.Realloc(Block, Size);
  if (p)
    hosttest::TAllocationProbe::Allocated(p, Size);
  else if (Block)
    hosttest::TAllocationProbe::Allocated(Block, 0);
  return p;
}

LORTEX_REPLACES void free(void* Block) {
  if (!Block || IsBootstrap(Block)) return;
  hosttest::TAllocationProbe::Released(Block);
  Next().Free(Block);
}

}  // extern "C"

#elif !defined(_WIN32)

namespace {

void* Allocate(std::size_t Size) {
  if (FailThisOne()) throw std::bad_alloc();
  if (void* p = std::malloc(Size ? Size : 1)) {
    hosttest::TAllocationProbe::Allocated(p, Size);
    return p;
  }
  throw std::bad_alloc();
}

void Release(void* p) noexcept {
  // Reported before the free, while no other allocation can have been given this address.
  hosttest::TAllocationProbe::Released(p);
  std::free(p);
}

void* AllocateNoThrow(std::size_t Size) noexcept {
  try {
    return Allocate(Size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t Size) {
  return Allocate(Size);
}
void* operator new[](std::size_t Size) {
  return Allocate(Size);
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(Size);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(Size);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Release(p);
}

#endif
