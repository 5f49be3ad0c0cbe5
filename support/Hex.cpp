#include "support/Hex.h"

#include <cstring>

#include "support/Sse2.h"

namespace Hex {

namespace {

#if defined(__SSE2__)
using Sse2::Load16;
using Sse2::Load8;
using Sse2::Mask;
using Sse2::Within;

// The 16 hex digits of the 8 bytes in the low half of b.
__m128i Digits(__m128i b) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i nibbles =
      _mm_unpacklo_epi8(_mm_and_si128(_mm_srli_epi16(b, 4), nibble), _mm_and_si128(b, nibble));
  const __m128i letters =
      _mm_and_si128(_mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '9' - 1));
  return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')), letters);
}

// The bytes of the 8 pairs of digits in v, in its low half, and in Valid the
// mask of the lanes that hold a digit.
__m128i PairBytes(__m128i v, unsigned& Valid) {
  const __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20));
  const __m128i digit = Within(v, '0', '9');
  const __m128i letter = Within(lower, 'a', 'f');
  Valid = Mask(_mm_or_si128(digit, letter));
  const __m128i values =
      _mm_or_si128(_mm_and_si128(digit, _mm_sub_epi8(v, _mm_set1_epi8('0'))),
                   _mm_and_si128(letter, _mm_sub_epi8(lower, _mm_set1_epi8('a' - 10))));
  // Each 16-bit lane holds a pair: the high digit in its low byte.
  const __m128i high = _mm_and_si128(values, _mm_set1_epi16(0x00FF));
  const __m128i bytes = _mm_or_si128(_mm_slli_epi16(high, 4), _mm_srli_epi16(values, 8));
  return _mm_packus_epi16(bytes, bytes);
}

// Sixteen digits at s into eight bytes at Out; false, with nothing stored,
// unless all sixteen are digits.
bool Get16(const char* s, char* Out) {
  unsigned valid;
  const __m128i bytes = PairBytes(Load16(s), valid);
  if (valid != 0xFFFF) return false;
  _mm_storel_epi64(reinterpret_cast<__m128i*>(Out), bytes);
  return true;
}

// The same for eight digits into four bytes.
bool Get8(const char* s, char* Out) {
  unsigned valid;
  const __m128i bytes = PairBytes(Load8(s), valid);
  if ((valid & 0xFF) != 0xFF) return false;
  const auto word = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
  std::memcpy(Out, &word, 4);
  return true;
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

std::size_t GetPairs(std::string_view Digits, char* Out) {
  const char* s = Digits.data();
  const std::size_t pairs = Digits.size() & ~std::size_t{1};
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen or eight digits a step, the last step overlapping the one before;
  // a step that meets a character other than a digit leaves the rest to the
  // pairs below, which find where the digits end.
  if (pairs >= 16) {
    while (i + 16 <= pairs && Get16(s + i, Out + i / 2)) i += 16;
    if (i + 16 > pairs && i < pairs && Get16(s + pairs - 16, Out + (pairs - 16) / 2)) i = pairs;
  } else if (pairs >= 8 && Get8(s, Out)) {
    i = 8;
    if (i < pairs && Get8(s + pairs - 8, Out + (pairs - 8) / 2)) i = pairs;
  }
#endif
  for (; i < pairs; i += 2) {
    const auto high = static_cast<uint8_t>(s[i]);
    const auto low = static_cast<uint8_t>(s[i + 1]);
    if (high >= 128 || low >= 128 || ((Values[high] | Values[low]) & 0xF0) != 0) break;
    Out[i / 2] = static_cast<char>(Values[high] << 4 | Values[low]);
  }
  return i;
}

}  // namespace Hex
