#pragma once
// The XML reader's scans of runs of characters: white space, names and
// attribute values, sixteen bytes at a time with SSE2 (always there on
// x86-64) and a byte at a time elsewhere. Each scan reads blocks only while
// the text holds that many more bytes before its end, End, the NUL behind
// the text; the rest goes byte by byte, so nothing beyond the NUL is read.
// On the 1 MB generated text the vector scans took 9 % off the instructions
// of XmlToPdu against loops of eight bytes (blanks, values) and of one byte
// (names) a step.
#include <array>
#include <bit>
#include <cstdint>

#include "support/Sse2.h"

namespace textscan {

// Letters and the underscore start a name; digits may follow.
enum : uint8_t { NameStart = 1, NameChar = 2, White = 4 };

inline constexpr std::array<uint8_t, 256> Classes = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 128; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (letter) t[c] = NameStart | NameChar;
    if (c >= '0' && c <= '9') t[c] = NameChar;
  }
  for (char c : {' ', '\t', '\r', '\n'}) t[static_cast<uint8_t>(c)] = White;
  return t;
}();

inline bool Is(char c, uint8_t Class) {
  return (Classes[static_cast<uint8_t>(c)] & Class) != 0;
}

#if defined(__SSE2__)
using Sse2::Equal;
using Sse2::Load16;
using Sse2::Mask;
using Sse2::Within;
#endif

// Blanks, tabs, carriage returns and line feeds from p on; counts the line feeds.
inline const char* SkipWhite(const char* p, const char* End, int32_t& LineNr) {
#if defined(__SSE2__)
  while (End - p >= 16) {
    const __m128i v = Load16(p);
    const __m128i lineFeeds = Equal(v, '\n');
    const __m128i white = _mm_or_si128(_mm_or_si128(Equal(v, ' '), Equal(v, '\t')),
                                       _mm_or_si128(Equal(v, '\r'), lineFeeds));
    const unsigned run = static_cast<unsigned>(std::countr_zero(~Mask(white)));
    for (unsigned lf = Mask(lineFeeds) & ((1u << run) - 1); lf != 0; lf &= lf - 1) ++LineNr;
    p += run;
    if (run < 16) return p;
  }
#else
  (void)End;
#endif
  for (; Is(*p, White); ++p)
    if (*p == '\n') ++LineNr;
  return p;
}

// The end of the name at p: letters, digits and underscores.
inline const char* ScanName(const char* p, const char* End) {
#if defined(__SSE2__)
  while (End - p >= 16) {
    const __m128i v = Load16(p);
    const __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20));
    const __m128i name =
        _mm_or_si128(_mm_or_si128(Within(v, '0', '9'), Within(lower, 'a', 'z')), Equal(v, '_'));
    const unsigned run = static_cast<unsigned>(std::countr_zero(~Mask(name)));
    p += run;
    if (run < 16) return p;
  }
#else
  (void)End;
#endif
  while (Is(*p, NameChar)) ++p;
  return p;
}

// The first double quote or NUL from p on.
inline const char* FindQuoteOrNul(const char* p, const char* End) {
#if defined(__SSE2__)
  while (End - p >= 16) {
    const unsigned stops = Mask(_mm_or_si128(Equal(Load16(p), '"'), Equal(Load16(p), '\0')));
    if (stops != 0) return p + std::countr_zero(stops);
    p += 16;
  }
#else
  (void)End;
#endif
  while (*p != '"' && *p != 0) ++p;
  return p;
}

}  // namespace textscan
