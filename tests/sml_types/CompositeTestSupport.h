#pragma once
// Helpers of the tests of the composite types (structures, lists, choices and
// the parameter tree): byte strings written as hex text, failures told apart
// by their kind, readers over PDU bytes and XML text that demand the whole
// input be taken, the writers' output, and both round trips of an element.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "CommonSrc/SML/INFRA/Base.h"
#include "CommonSrc/SML/INFRA/PduWrapper.h"
#include "CommonSrc/SML/INFRA/ScriptStream.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"
#include "CommonSrc/SML/INFRA/StringWrapper.h"
#include "xml/XMLParser.h"

namespace comptest {

// "76 05 00" to the bytes 0x76 0x05 0x00; blanks are optional.
inline std::string Hex(std::string_view Text) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw std::logic_error("bad hex digit in test data");
  };
  std::string out;
  int high = -1;
  for (char c : Text) {
    if (c == ' ') continue;
    if (high < 0) {
      high = digit(c);
    } else {
      out.push_back(static_cast<char>(high * 16 + digit(c)));
      high = -1;
    }
  }
  if (high >= 0) throw std::logic_error("odd hex text in test data");
  return out;
}

// The bytes as "76 05 00", for comparisons and failure messages.
inline std::string ToHex(std::string_view Bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string out;
  for (char c : Bytes) {
    const auto b = static_cast<uint8_t>(c);
    if (!out.empty()) out.push_back(' ');
    out.push_back(Digits[b >> 4]);
    out.push_back(Digits[b & 0xF]);
  }
  return out;
}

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
// The text is given without its " at byte index N" suffix, which is added here.
inline TOutcome PduError(const std::string& Text, int64_t Index) {
  return {TOutcome::okPdu, Text + " at byte index " + std::to_string(Index), Index};
}

template <class F>
TOutcome OutcomeOf(F&& f) {
  try {
    f();
  } catch (const EPduError& e) {
    return {TOutcome::okPdu, e.what(), e.ErrorIndex};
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

// Lines as the XML writer ends them, each with CR LF.
inline std::string Lines(std::initializer_list<std::string_view> Items) {
  std::string out;
  for (std::string_view line : Items) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

// A NUL-terminated UTF-16 copy of 8-bit text on the heap, exactly as long as
// the text and its NUL, so that reading beyond the NUL is caught by the
// address sanitizer.
class TXmlBuffer {
 public:
  explicit TXmlBuffer(std::string_view Ansi) {
    const std::u16string wide = AnsiToWide(Ansi);
    FBuffer.reset(new char16_t[wide.size() + 1]);
    std::memcpy(FBuffer.get(), wide.data(), wide.size() * sizeof(char16_t));
    FBuffer[wide.size()] = 0;
  }
  const char16_t* Text() const { return FBuffer.get(); }

 private:
  std::unique_ptr<char16_t[]> FBuffer;
};

// One element read from PDU bytes; the element must take every byte.
template <class T>
std::unique_ptr<T> FromPdu(TXMLId Id, std::string_view Bytes) {
  TStringWrapper reader(Bytes);
  auto element = T::CreateFromPduStr(Id, reader);
  if (reader.RemainingBytes() != 0)
    throw std::logic_error("bytes left behind the element: " +
                           std::to_string(reader.RemainingBytes()));
  return element;
}

// One element read from XML text; the reader must stand at the end of the
// text afterwards.
template <class T>
std::unique_ptr<T> FromXml(TXMLId Id, std::string_view Xml) {
  TXmlBuffer text(Xml);
  TXMLParser parser;
  parser.SetText(text.Text());
  auto element = T::CreateFromXml(Id, parser);
  if (parser.Token() != xtEndOfBuffer)
    throw std::logic_error("text left behind the element at " + std::to_string(parser.NextIdx()));
  return element;
}

// How reading the element from PDU bytes or from XML ends.
template <class T>
TOutcome PduReadOutcome(TXMLId Id, std::string_view Bytes) {
  return OutcomeOf([&] { FromPdu<T>(Id, Bytes); });
}
template <class T>
TOutcome XmlReadOutcome(TXMLId Id, std::string_view Xml) {
  return OutcomeOf([&] { FromXml<T>(Id, Xml); });
}

// Both round trips of an element whose PDU bytes and XML lines are given:
// PDU -> object -> XML must give the lines, and those lines -> object ->
// PDU the bytes again, byte for byte; XML -> object -> XML gives the lines
// unchanged. Returns the object read from the PDU.
template <class T>
std::unique_ptr<T> ExpectRoundTrips(TXMLId Id, const std::string& Pdu, const std::string& Xml) {
  auto fromPdu = FromPdu<T>(Id, Pdu);
  EXPECT_EQ(XmlOf(*fromPdu), Xml);
  auto fromXml = FromXml<T>(Id, Xml);
  EXPECT_EQ(ToHex(PduOf(*fromXml)), ToHex(Pdu));
  EXPECT_EQ(XmlOf(*fromXml), Xml);
  return fromPdu;
}

}  // namespace comptest
