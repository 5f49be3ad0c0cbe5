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
  TNestingGuard(TStringWrapper& PDUStr, const char* ClassName) : FDepth(PDUStr.NestingDepth) {
    if (FDepth >= MaxNesting) TooDeep(PDUStr, ClassName);
    ++FDepth;
  }
  // Fails as a reader error.
  TNestingGuard(TXMLParser& XMLParser, const char* ClassName) : FDepth(XMLParser.NestingDepth) {
    if (FDepth >= MaxNesting) TooDeep(ClassName);
    ++FDepth;
  }
  TNestingGuard(const TNestingGuard&) = delete;
  TNestingGuard& operator=(const TNestingGuard&) = delete;
  ~TNestingGuard() { --FDepth; }

 private:
  [[noreturn]] static void TooDeep(const TStringWrapper& PDUStr, const char* ClassName);
  [[noreturn]] static void TooDeep(const char* ClassName);

  // The depth belongs to the reader, so it needs no lock and no per-thread
  // storage.
  int32_t& FDepth;
};
