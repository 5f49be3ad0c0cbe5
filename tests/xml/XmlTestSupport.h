#pragma once
// Helpers shared by the XML layer tests.
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/ReaderPath.h"
#include "xml/XMLParser.h"

namespace xmltest {

// Text to a printable byte string for failure messages; beyond ASCII shows as '?'.
inline std::string Narrow(std::u16string_view s) {
  std::string out;
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}
inline std::string Narrow(std::string_view s) {
  std::string out;
  for (char c : s) out.push_back(static_cast<uint8_t>(c) < 0x80 ? c : '?');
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

// A reader over a heap copy of a text that holds exactly its characters and
// one NUL, so that any read beyond the NUL is caught by the address
// sanitizer. The text may hold NULs of its own; the reader must stop at the
// first one. The reader reads the text as UTF-16 or as 8-bit text, as the
// test run says (tests/ReaderPath.h); in 8-bit text each character beyond
// ASCII is one byte beyond ASCII, which the reader treats alike.
class TReaderOver {
 public:
  explicit TReaderOver(std::u16string_view text)
      : FSize(text.size()),
        FWide(new char16_t[text.size() + 1]),
        FBytes(new char[text.size() + 1]) {
    std::memcpy(FWide.get(), text.data(), text.size() * sizeof(char16_t));
    FWide[text.size()] = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      FBytes[i] = text[i] < 0x80 ? static_cast<char>(text[i]) : '\xE4';
    FBytes[text.size()] = 0;
  }
  // Sets the text of Reader, which reads the first token and may raise.
  TXMLParser& Start(TXMLParser& Reader) {
    if (testpath::WideReader())
      Reader.SetText(FWide.get());
    else
      Reader.SetText(FBytes.get(), FSize);
    return Reader;
  }
  TXMLParser& Start() { return Start(Parser); }
  // Sets the text and returns the text of the error it raises, if any.
  std::string StartError() {
    return ErrorText([&] { Start(); });
  }
  // The characters of a part of the reader's text (a view into it).
  std::u16string Chars(std::string_view Part) const {
    return std::u16string(FWide.get() + (Part.data() - Parser.Text()), Part.size());
  }

  TXMLParser Parser;

 private:
  std::size_t FSize;
  std::unique_ptr<char16_t[]> FWide;
  std::unique_ptr<char[]> FBytes;
};

}  // namespace xmltest
