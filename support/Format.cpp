#include "support/Format.h"

#include <cstdarg>
#include <cstdio>

#include "support/Hex.h"

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<std::size_t>(n));
    std::vsnprintf(out.data(), out.size() + 1, fmt, again);
  }
  va_end(again);
  return out;
}

std::string Hex2(unsigned b) {
  return {&Hex::Pairs[2 * (b & 0xFF)], 2};
}
