#include "support/Hex.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Hex {

namespace {

#if defined(__SSE2__)
// The 16 hex digits of the 8 bytes in the low half of b.
__m128i Digits(__m128i b) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i nibbles =
      _mm_unpacklo_epi8(_mm_and_si128(_mm_srli_epi16(b, 4), nibble), _mm_and_si128(b, nibble));
  const __m128i letters =
      _mm_and_si128(_mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '9' - 1));
  return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')), letters);
}
__m128i Load8(const char* s) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
}
#endif

}  // namespace

char* PutDigits(char* p, std::string_view Bytes) {
  const char* s = Bytes.data();
  const std::size_t n = Bytes.size();
  char* const end = p + 2 * n;
#if defined(__SSE2__)
  // Eight bytes a step, the last step overlapping the one before, and four to
  // seven bytes in one step of two overlapping halves: less than half the
  // instructions of a table per byte (callgrind, 1 MB block).
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * i), Digits(Load8(s + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 16), Digits(Load8(s + n - 8)));
    return end;
  }
  if (n >= 4) {
    uint32_t first, last;
    std::memcpy(&first, s, 4);
    std::memcpy(&last, s + n - 4, 4);
    const __m128i digits = Digits(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(first)),
                                                     _mm_cvtsi32_si128(static_cast<int>(last))));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), digits);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(end - 8), _mm_unpackhi_epi64(digits, digits));
    return end;
  }
#endif
  for (std::size_t i = 0; i < n; ++i)
    std::memcpy(p + 2 * i, &Pairs[2 * static_cast<uint8_t>(s[i])], 2);
  return end;
}

}  // namespace Hex
