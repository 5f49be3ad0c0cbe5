#pragma once
// splitmix64: the same numbers on every platform, compiler and standard
// library, which the std:: distributions do not promise. The generated blocks
// and the compared inputs depend on it.
#include <cstddef>
#include <cstdint>

namespace bench {

class TRandom {
 public:
  explicit TRandom(uint64_t Seed) : FState(Seed) {}

  uint64_t Next() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // A number from Low to High, both included.
  int64_t Between(int64_t Low, int64_t High) {
    return Low + static_cast<int64_t>(Next() % static_cast<uint64_t>(High - Low + 1));
  }
  // 0 to N - 1; N must be greater than 0.
  std::size_t Below(std::size_t N) { return static_cast<std::size_t>(Next() % N); }
  bool OneIn(std::size_t N) { return Below(N) == 0; }
  template <class T, std::size_t N>
  const T& Pick(const T (&Items)[N]) {
    return Items[Below(N)];
  }
  template <class C>
  const typename C::value_type& PickFrom(const C& Items) {
    return Items[Below(Items.size())];
  }

 private:
  uint64_t FState;
};

}  // namespace bench
