#pragma once
// The bound on how deeply elements nest. Every reader of a composite element
// (structure, list, choice) holds one guard while it reads, so input that
// nests deeper than real data ever does fails like any malformed input
// instead of exhausting the stack.
#include <cstdint>

#include "CommonSrc/SML/INFRA/StringWrapper.h"
#include "xml/XMLParser.h"

inline constexpr int32_t MaxNesting = 100;

class TNestingGuard {
 public:
  // Fails as an EPduError at the byte where the level begins.
  TNestingGuard(TStringWrapper& PDUStr, const char* ClassName);
  // Fails as a reader error.
  TNestingGuard(TXMLParser& XMLParser, const char* ClassName);
  TNestingGuard(const TNestingGuard&) = delete;
  TNestingGuard& operator=(const TNestingGuard&) = delete;
  ~TNestingGuard();

 private:
  // One conversion runs on one thread at a time, so the depth is per thread.
  // Only Nesting.cpp touches it, so that every access is a direct one rather
  // than one through the thread-local wrapper that other sources would need.
  static thread_local int32_t Depth;
};
