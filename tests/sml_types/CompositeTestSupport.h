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
#include "tests/infra/elements/ElementTestSupport.h"
#include "xml/XMLParser.h"

namespace comptest {

using elemtest::NoFailure;
using elemtest::OutcomeOf;
using elemtest::PduOf;
using elemtest::Plain;
using elemtest::ToHex;
using elemtest::TOutcome;
using elemtest::XmlOf;

// The text is given without its " at byte index N" suffix, which is added here.
inline TOutcome PduError(const std::string& Text, int64_t Index) {
  return elemtest::PduFault(Text, Index);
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
  elemtest::TXmlSnippet text(Xml);
  auto element = T::CreateFromXml(Id, text.Parser);
  if (text.Parser.Token() != xtEndOfBuffer)
    throw std::logic_error("text left behind the element at " +
                           std::to_string(text.Parser.NextIdx()));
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
