#include "CommonSrc/SML/INFRA/ScriptStream.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::string TScriptStream::IndentStr() const {
  return Indent > 0 ? std::string(2 * static_cast<std::size_t>(Indent), ' ') : std::string();
}

void TScriptStream::XMLComment(std::string_view s) {
  Emit("<!-- ");
  Emit(s);
  Emit(" --> ");
}

void TScriptStream::EmitHex(std::string_view Bytes) {
  char* p = Room(2 * Bytes.size());
  if (!p) return;
  PutHex(p, Bytes);
  FBuffer.Commit(2 * Bytes.size());
}

void TScriptStream::Write(std::string_view Bytes) {
  char* p = FDropped == 0 ? FBuffer.Room(Bytes.size(), FLimit) : nullptr;
  if (!p) {
    FDropped += Bytes.size();
    return;
  }
  if (!Bytes.empty()) std::memcpy(p, Bytes.data(), Bytes.size());
  FBuffer.Commit(Bytes.size());
}

char* TScriptStream::RoomForLine(std::size_t Count) {
  if (char* p = FDropped == 0 ? FBuffer.Room(Count, FLimit) : nullptr) return p;
  const std::size_t size = Count + TByteBuffer::Slack;
  if (FScratchSize < size) {
    FScratch = std::make_unique_for_overwrite<char[]>(size);
    FScratchSize = size;
  }
  FLineAside = true;
  return FScratch.get();
}

void TScriptStream::WriteLineAside(const char* End) {
  FLineAside = false;
  Write({FScratch.get(), static_cast<std::size_t>(End - FScratch.get())});
}

namespace {

constexpr std::array<char, 512> HexPairs = [] {
  constexpr char Digits[] = "0123456789ABCDEF";
  std::array<char, 512> t{};
  for (int b = 0; b < 256; ++b) {
    t[2 * b] = Digits[b >> 4];
    t[2 * b + 1] = Digits[b & 0xF];
  }
  return t;
}();

#if defined(__SSE2__)
// The 16 hex digits of the 8 bytes in the low half of b.
__m128i HexDigits(__m128i b) {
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

char* TScriptStream::PutHex(char* p, std::string_view Bytes) {
  const char* s = Bytes.data();
  const std::size_t n = Bytes.size();
  char* const end = p + 2 * n;
#if defined(__SSE2__)
  // Eight bytes a step, the last step overlapping the one before, and four to
  // seven bytes in one step of two overlapping halves: less than half the
  // instructions of a table per byte (callgrind, 1 MB block).
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * i), HexDigits(Load8(s + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 16), HexDigits(Load8(s + n - 8)));
    return end;
  }
  if (n >= 4) {
    uint32_t first, last;
    std::memcpy(&first, s, 4);
    std::memcpy(&last, s + n - 4, 4);
    const __m128i digits = HexDigits(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(first)),
                                                        _mm_cvtsi32_si128(static_cast<int>(last))));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), digits);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(end - 8), _mm_unpackhi_epi64(digits, digits));
    return end;
  }
#endif
  for (std::size_t i = 0; i < n; ++i)
    std::memcpy(p + 2 * i, &HexPairs[2 * static_cast<uint8_t>(s[i])], 2);
  return end;
}
