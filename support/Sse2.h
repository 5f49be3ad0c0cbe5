#pragma once
// The byte-vector steps that the XML reader's scans and the hex digits share:
// SSE2, which every x86-64 processor has. Elsewhere (the 32-bit DLL) nothing
// is defined here and the callers take their byte loops.
#if defined(__SSE2__)
#include <emmintrin.h>

namespace Sse2 {

inline __m128i Load16(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Eight bytes into the low half; the high half is zero.
inline __m128i Load8(const char* p) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

inline __m128i Equal(__m128i v, char c) {
  return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}

// Bytes of v from Low to High, in two steps: the range moved to the bottom
// of the signed bytes, where one comparison bounds it. Against a comparison
// at each end, 1.3 % fewer instructions for XmlToPdu (callgrind, 1 MB block).
inline __m128i Within(__m128i v, char Low, char High) {
  const __m128i moved = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - Low)));
  return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(0x80 + (High - Low) + 1)));
}

// One bit a byte: its top bit.
inline unsigned Mask(__m128i v) {
  return static_cast<unsigned>(_mm_movemask_epi8(v));
}

}  // namespace Sse2

#endif
