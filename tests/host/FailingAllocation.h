#pragma once
// Makes one allocation of the test program fail, the library's included: the
// library takes its memory from the C allocation functions, which the test
// program replaces (not on Windows, where the DLL allocates out of reach).
namespace hosttest {

// While an object of this type lives, allocations are counted from 0 and the
// one numbered Fail (none when Fail is negative) fails: malloc, calloc or
// realloc returns null, and operator new throws std::bad_alloc.
class TFailingAllocation {
 public:
  explicit TFailingAllocation(long Fail);
  ~TFailingAllocation();
  TFailingAllocation(const TFailingAllocation&) = delete;
  TFailingAllocation& operator=(const TFailingAllocation&) = delete;

  // The allocations counted so far, and whether the failing one was reached.
  long Count() const;
  bool Failed() const;
};

}  // namespace hosttest
