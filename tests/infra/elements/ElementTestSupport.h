#pragma once
// Helpers shared by the element tests: byte strings written as hex text,
// failures told apart by their kind, the two writers' output, and a reader
// over an XML snippet.
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CommonSrc/SML/INFRA/Base.h"
#include "CommonSrc/SML/INFRA/PduWrapper.h"
#include "CommonSrc/SML/INFRA/SMLOctetString.h"
#include "CommonSrc/SML/INFRA/ScriptStream.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"
#include "CommonSrc/SML/INFRA/StringWrapper.h"
#include "tests/HexBytes.h"
#include "tests/ReaderPath.h"
#include "xml/XMLParser.h"

namespace elemtest {

using ::FromHex;
using ::ToHex;

// How an operation ended: no failure, a plain error, or an EPduError.
struct TOutcome {
  enum TKind { okNone, okPlain, okPdu } Kind = okNone;
  std::string Text;
  int64_t ErrorIndex = 0;

  bool operator==(const TOutcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TOutcome& o) {
  static const char* const Kinds[] = {"no failure", "plain error", "EPduError"};
  os << Kinds[o.Kind];
  if (o.Kind != TOutcome::okNone) os << " \"" << o.Text << "\"";
  if (o.Kind == TOutcome::okPdu) os << " index " << o.ErrorIndex;
  return os;
}

inline TOutcome NoFailure() {
  return {};
}
inline TOutcome Plain(std::string Text) {
  return {TOutcome::okPlain, std::move(Text), 0};
}
inline TOutcome PduError(std::string Text, int64_t Index) {
  return {TOutcome::okPdu, std::move(Text), Index};
}
// An EPduError whose text is given without its " at byte index N" suffix.
inline TOutcome PduFault(const std::string& Text, int64_t Index) {
  return PduError(Text + " at byte index " + std::to_string(Index), Index);
}

template <class F>
TOutcome OutcomeOf(F&& f) {
  try {
    f();
  } catch (const EPduError& e) {
    return PduError(e.what(), e.ErrorIndex);
  } catch (const std::runtime_error& e) {
    return Plain(e.what());
  }
  return NoFailure();
}

// The PDU bytes an element writes.
inline std::string PduOf(TBase& Element) {
  TPduWrapper pdu;
  Element.ToPdu(pdu);
  return pdu.TakeBytes();
}

// The XML text an element writes, at the given indentation level.
inline std::string XmlOf(TBase& Element, int32_t Indent = 0) {
  TScriptStream stream;
  stream.Indent = Indent;
  Element.ToXML(stream);
  return stream.TakeString();
}

// A reader over a heap copy of an XML snippet that holds exactly its
// characters and one NUL, so that reading beyond the NUL is caught by the
// address sanitizer. The snippet is given as 8-bit text of the code page, as
// the library's host gives it, or as UTF-16. The reader reads it as 8-bit
// text or as UTF-16, as the test run says (tests/ReaderPath.h); UTF-16 that
// the code page cannot hold is read as UTF-16 either way.
class TXmlSnippet {
 public:
  explicit TXmlSnippet(std::string_view Ansi) {
    if (testpath::WideReader())
      ReadWide(AnsiToWide(Ansi));
    else
      ReadBytes(Ansi);
  }
  explicit TXmlSnippet(std::u16string_view Text) {
    const std::string ansi = WideToAnsi(Text);
    if (testpath::WideReader() || AnsiToWide(ansi) != Text)
      ReadWide(Text);
    else
      ReadBytes(ansi);
  }

  TXMLParser Parser;

 private:
  void ReadBytes(std::string_view Bytes) {
    FBytes.reset(new char[Bytes.size() + 1]);
    std::memcpy(FBytes.get(), Bytes.data(), Bytes.size());
    FBytes[Bytes.size()] = 0;
    Parser.SetText(FBytes.get(), Bytes.size());
  }
  void ReadWide(std::u16string_view Text) {
    FWide.reset(new char16_t[Text.size() + 1]);
    std::memcpy(FWide.get(), Text.data(), Text.size() * sizeof(char16_t));
    FWide[Text.size()] = 0;
    Parser.SetText(FWide.get());
  }

  std::unique_ptr<char[]> FBytes;
  std::unique_ptr<char16_t[]> FWide;
};

// An element with no content of its own, to run the routines of the root.
class TProbe final : public TElement<TProbe, TBase> {
 public:
  using TElement::TElement;
  static constexpr const char* Name = "T_Probe";
  void ToPdu(TPduWrapper&) override {}
  void ToXML(TScriptStream&) override {}
};

// An octet-string class of the tests' own, to run the generic octet string.
class TProbeOctets final : public TOctetStringType<TProbeOctets> {
 public:
  using TOctetStringType::TOctetStringType;
  static constexpr const char* Name = "T_ProbeOctets";
};

}  // namespace elemtest
