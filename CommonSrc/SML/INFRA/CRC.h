#pragma once
// The check value that closes every SML message.
#include <array>
#include <cstdint>
#include <string_view>

// The 16-bit frame check sequence table of HDLC (reflected polynomial 0x8408).
inline constexpr std::array<uint16_t, 256> FcsTable = [] {
  std::array<uint16_t, 256> t{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned r = i;
    for (int bit = 0; bit < 8; ++bit) r = (r & 1) ? (r >> 1) ^ 0x8408 : r >> 1;
    t[i] = static_cast<uint16_t>(r);
  }
  return t;
}();

// CRC-16/X-25 of the bytes, with its two bytes exchanged.
uint16_t GetCRC(std::string_view Bytes);
