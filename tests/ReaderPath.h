#pragma once
// Which way the tests give the XML reader its text: as 8-bit text, read in
// place, or as UTF-16, read through its image. Every program whose tests
// read XML runs once each way; the environment variable
// LORTEX_TEST_READER=wide chooses UTF-16.
#include <cstdlib>
#include <string_view>

namespace testpath {

inline bool WideReader() {
  static const bool wide = [] {
    const char* path = std::getenv("LORTEX_TEST_READER");
    return path && std::string_view(path) == "wide";
  }();
  return wide;
}

}  // namespace testpath
