#pragma once
// Helpers shared by the XML layer tests.
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "xml/XMLParser.h"

namespace xmltest {

// UTF-16 to a printable byte string for failure messages; non-ASCII shows as '?'.
inline std::string Narrow(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

// The text of the std::runtime_error that f raises, or "<no error>".
template <class F>
std::string ErrorText(F&& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "<no error>";
}

// A reader over a heap copy of the text that holds exactly its code units
// and one NUL, so that any read beyond the NUL is caught by the address
// sanitizer. The text may hold NULs of its own; the reader must stop at the
// first one.
class TReaderOver {
 public:
  explicit TReaderOver(std::u16string_view text) : FBuffer(new char16_t[text.size() + 1]) {
    std::memcpy(FBuffer.get(), text.data(), text.size() * sizeof(char16_t));
    FBuffer[text.size()] = 0;
  }
  // Sets the text, which reads the first token and may raise.
  TXMLParser& Start() {
    Parser.SetText(FBuffer.get());
    return Parser;
  }
  // Sets the text and returns the text of the error it raises, if any.
  std::string StartError() {
    return ErrorText([&] { Parser.SetText(FBuffer.get()); });
  }
  const char16_t* Buffer() const { return FBuffer.get(); }

  TXMLParser Parser;

 private:
  std::unique_ptr<char16_t[]> FBuffer;
};

}  // namespace xmltest
