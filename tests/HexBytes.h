#pragma once
// Byte strings written as hex text in the test data and shown as hex text in
// comparisons and failure messages, for every test program.
#include <stdexcept>
#include <string>
#include <string_view>

// "76 05 00" to the bytes 0x76 0x05 0x00; blanks are optional.
inline std::string FromHex(std::string_view Text) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw std::logic_error("bad hex digit in test data");
  };
  std::string out;
  int high = -1;
  for (char c : Text) {
    if (c == ' ') continue;
    if (high < 0) {
      high = digit(c);
    } else {
      out.push_back(static_cast<char>(high * 16 + digit(c)));
      high = -1;
    }
  }
  if (high >= 0) throw std::logic_error("odd hex text in test data");
  return out;
}

// The bytes as "76 05 00".
inline std::string ToHex(std::string_view Bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string out;
  for (char c : Bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out.push_back(' ');
    out.push_back(Digits[b >> 4]);
    out.push_back(Digits[b & 0xF]);
  }
  return out;
}
