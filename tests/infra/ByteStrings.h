#pragma once
// Helpers shared by the infrastructure tests: byte strings written as lists of
// byte values, so that zero bytes and bytes above 0x7F need no escapes.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/HexBytes.h"

inline std::string Bytes(std::initializer_list<unsigned> Values) {
  std::string s;
  for (unsigned v : Values) s.push_back(static_cast<char>(static_cast<uint8_t>(v)));
  return s;
}
