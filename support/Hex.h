#pragma once
// Hex digits: the tables both directions share, and the writer of the digits
// of a byte string.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Hex {

// The two upper-case digits of every byte, side by side: one copy per byte.
inline constexpr std::array<char, 512> Pairs = [] {
  constexpr char Digits[] = "0123456789ABCDEF";
  std::array<char, 512> t{};
  for (int b = 0; b < 256; ++b) {
    t[2 * b] = Digits[b >> 4];
    t[2 * b + 1] = Digits[b & 0xF];
  }
  return t;
}();

inline constexpr uint8_t NoDigit = 0xFF;

// The value of each hex digit of either case below 128; NoDigit for every
// other character.
inline constexpr std::array<uint8_t, 128> Values = [] {
  std::array<uint8_t, 128> t{};
  for (int c = 0; c < 128; ++c) {
    t[c] = c >= '0' && c <= '9'   ? static_cast<uint8_t>(c - '0')
           : c >= 'A' && c <= 'F' ? static_cast<uint8_t>(c - 'A' + 10)
           : c >= 'a' && c <= 'f' ? static_cast<uint8_t>(c - 'a' + 10)
                                  : NoDigit;
  }
  return t;
}();

// The value of a hex digit, or NoDigit.
constexpr uint8_t DigitValue(char16_t c) {
  return c < 128 ? Values[c] : NoDigit;
}

// Writes the two upper-case digits of each byte at p and returns their end;
// it stores nothing beyond them.
char* PutDigits(char* p, std::string_view Bytes);

// Reads the pairs of digits of either case at the start of Digits into bytes
// at Out, up to the first pair that is not two digits, and returns how many
// digits it read (an even number). Out has room for Digits.size() / 2 bytes;
// nothing is read or stored beyond Digits and that room.
std::size_t GetPairs(std::string_view Digits, char* Out);

}  // namespace Hex
