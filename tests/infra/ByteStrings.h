#pragma once
// Helpers shared by the infrastructure tests: byte strings written as lists of
// byte values, so that zero bytes and bytes above 0x7F need no escapes.
#include <cstdint>
#include <initializer_list>
#include <string>

inline std::string Bytes(std::initializer_list<unsigned> Values) {
  std::string s;
  for (unsigned v : Values) s.push_back(static_cast<char>(static_cast<uint8_t>(v)));
  return s;
}

// Printable form for failure messages: "76 05 00".
inline std::string HexDump(const std::string& s) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string out;
  for (char c : s) {
    const auto b = static_cast<uint8_t>(c);
    if (!out.empty()) out.push_back(' ');
    out.push_back(Digits[b >> 4]);
    out.push_back(Digits[b & 0xF]);
  }
  return out;
}
