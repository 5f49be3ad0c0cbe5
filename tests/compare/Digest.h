#pragma once
// A 128-bit digest of a byte string from two independent 64-bit hashes of the
// tool's own, FNV-1a and a multiply-xorshift over little-endian 8-byte words,
// so that it is the same on every machine.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace lortexdigest {

inline uint64_t Fnv1a64(std::string_view Bytes) {
  uint64_t h = 0xCBF29CE484222325u;
  for (unsigned char c : Bytes) h = (h ^ c) * 0x100000001B3u;
  return h;
}

inline uint64_t MixWord(uint64_t h, uint64_t Word) {
  h ^= Word * 0x9E3779B97F4A7C15u;
  h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9u;
  return h ^ (h >> 32);
}

inline uint64_t MultiplyXorshift64(std::string_view Bytes) {
  uint64_t h = 0x243F6A8885A308D3u ^ (Bytes.size() * 0x94D049BB133111EBu);
  std::size_t i = 0;
  for (; i + 8 <= Bytes.size(); i += 8) {
    uint64_t word = 0;
    for (int k = 7; k >= 0; --k) word = (word << 8) | static_cast<unsigned char>(Bytes[i + k]);
    h = MixWord(h, word);
  }
  uint64_t tail = 0;
  for (std::size_t k = Bytes.size(); k > i; --k)
    tail = (tail << 8) | static_cast<unsigned char>(Bytes[k - 1]);
  h = MixWord(h, tail ^ 0xA5);
  h = (h ^ (h >> 31)) * 0xD6E8FEB86659FD93u;
  return h ^ (h >> 32);
}

// 32 hex digits: FNV-1a, then the multiply-xorshift.
inline std::string Digest128(std::string_view Bytes) {
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx",
                static_cast<unsigned long long>(Fnv1a64(Bytes)),
                static_cast<unsigned long long>(MultiplyXorshift64(Bytes)));
  return text;
}

}  // namespace lortexdigest
