// The program's replacement of the global allocation functions, with the
// counter behind TFailingAllocation and the hooks of TAllocationProbe.
// Everything else is plain malloc and free.
#include "FailingAllocation.h"

#include "AllocationProbe.h"

#include <cstdlib>
#include <new>

namespace {

bool Armed = false;
long FailAt = -1;
long Counted = 0;
bool FailureMade = false;

void* Allocate(std::size_t Size) {
  // The count is compared before it is raised, so FailAt 0 hits the first allocation after arming.
  // Counted has then moved past FailAt, so later allocations, such as those made while the failure
  // is handled, succeed again.
  if (Armed && Counted++ == FailAt) {
    FailureMade = true;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would pass for a lack of memory, so one byte is requested;
  // the probe still gets the size asked for, 0.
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
