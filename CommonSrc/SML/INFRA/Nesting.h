#pragma once
// The bound on how deeply elements nest. Every composite element (structure,
// list, choice) is created through a TNewComposite, which holds a guard while
// it is read, so input that nests deeper than real data ever does fails like any
// malformed input instead of exhausting the stack.
#include <cstdint>
#include <memory>
#include <utility>

#include "CommonSrc/SML/INFRA/Base.h"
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

// A new composite element of class T from the reader From (a PDU or an XML
// reader), read one level deeper while this object lives; Take hands it over.
template <class T>
class TNewComposite {
 public:
  template <class Reader>
  TNewComposite(TXMLId XMLId, Reader& From)
      : FGuard(From, T::Name), FElement(NewElement<T>(XMLId, From.Arena)) {}
  T* operator->() const { return FElement.get(); }
  T& operator*() const { return *FElement; }
  std::unique_ptr<T> Take() { return std::move(FElement); }

 private:
  TNestingGuard FGuard;
  std::unique_ptr<T> FElement;
};
