// The three octet-string types, the boolean and the end-of-message marker.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sml_types/_Boolean.h"
#include "sml_types/_Null.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_ObjReqEntry.h"
#include "sml_types/_SML_Signature.h"
#include "tests/infra/elements/ElementTestSupport.h"

namespace {

using namespace elemtest;

// --- Octet-string types -------------------------------------------------------

struct TOctetStringType {
  const char* Name;
  // The class descriptor, through which the tests create and read elements without naming the C++
  // type.
  const TBaseClass* Class;
  TXMLId Id;  // a tag under which the type is used
};

// Elements made through a class descriptor arrive as TBase, which does not expose the string. The
// cast to a reference throws std::bad_cast if the object is of another kind, so a wrong type fails
// the test. The result refers into Element, which keeps ownership.
TSMLOctetString& Octets(const std::unique_ptr<TBase>& Element) {
  return dynamic_cast<TSMLOctetString&>(*Element);
}

const TOctetStringType OctetStringTypes[] = {
    TOctetStringType{"T_OctetString", &ClassOf<T_OctetString>, xmlServerId},
    TOctetStringType{"T_SML_Signature", &ClassOf<T_SML_Signature>, xmlGlobalSignature},
    TOctetStringType{"T_SML_ObjReqEntry", &ClassOf<T_SML_ObjReqEntry>, xml_SML_ObjReqEntry},
};

TEST(OctetStringType, ReadsAndWritesBothFormsUnderItsTag) {
  for (const TOctetStringType& t : OctetStringTypes) {
    SCOPED_TRACE(t.Name);
    EXPECT_STREQ(t.Class->Name, t.Name);
    EXPECT_FALSE(t.Class->IsChoice);
    auto created = t.Class->Create(t.Id);
    EXPECT_STREQ(created->ClassName(), t.Name);
    EXPECT_EQ(Octets(created).Value, "");

    const std::string bytes = FromHex("04 61 62 63");
    TStringWrapper reader(bytes);
    auto element = t.Class->CreateFromPduStr(t.Id, reader);
    EXPECT_EQ(element->XMLId, t.Id);
    EXPECT_EQ(Octets(element).Value, "abc");
    EXPECT_EQ(ToHex(PduOf(*element)), "04 61 62 63");
    const std::string tag = XMLIdToStr[t.Id];
    EXPECT_EQ(XmlOf(*element), "<" + tag + " Value=\"\\abc\" />\r\n");

    TXmlSnippet xml("<" + tag + " Value=\"0x0102\" /><" + tag + " Value=\"\" />");
    auto fromXml = t.Class->CreateFromXml(t.Id, xml.Parser);
    EXPECT_EQ(ToHex(Octets(fromXml).Value), "01 02");
    EXPECT_TRUE(xml.Parser.IsStartTag(t.Id)) << "the reader moves to the next tag";
    EXPECT_EQ(XmlOf(*fromXml), "<" + tag + " Value=\"0x0102\" />\r\n");
  }
}

TEST(OctetStringType, FailureTextsCarryItsClassName) {
  for (const TOctetStringType& t : OctetStringTypes) {
    SCOPED_TRACE(t.Name);
    const std::string name = t.Name;
    const std::string bytes = FromHex("52 01");
    TStringWrapper reader(bytes);
    EXPECT_EQ(OutcomeOf([&] { t.Class->CreateFromPduStr(t.Id, reader); }),
              Plain("\"" + name + "\" illegal TLField"));

    auto element = t.Class->Create(t.Id);
    Octets(element).Value = std::string(4093, 'x');
    TPduWrapper pdu;
    EXPECT_EQ(OutcomeOf([&] { element->ToPdu(pdu); }),
              Plain("\"" + name + "\" encoding of string of length 4093 not implemented"));
    EXPECT_EQ(pdu.Position(), 0);

    TXmlSnippet other(R"(<Status Value="\a" />)");
    EXPECT_EQ(OutcomeOf([&] { t.Class->CreateFromXml(t.Id, other.Parser); }),
              Plain(std::string("Start tag \"") + XMLIdToStr[t.Id] + "\" expected"));
  }
}

TEST(OctetStringType, AStopTagAfterTheElementIsLeftForTheParent) {
  for (const TOctetStringType& t : OctetStringTypes) {
    SCOPED_TRACE(t.Name);
    const std::string tag = XMLIdToStr[t.Id];
    TXmlSnippet xml("<" + tag + " Value=\"\\a\"></" + tag + ">");
    auto element = t.Class->CreateFromXml(t.Id, xml.Parser);
    EXPECT_EQ(Octets(element).Value, "a");
    EXPECT_EQ(xml.Parser.Token(), xtStopTag);
  }
}

// The length counts the type-length byte itself, so an empty string has length 1 and no data. An
// absent optional field has the same encoding; here the octet-string reader takes it as an empty
// value.
TEST(OctetStringTypes, EmptyValueIsTheSingleByte01) {
  auto element = T_OctetString::Create(xmlServerId);
  EXPECT_EQ(ToHex(PduOf(*element)), "01");
  const std::string bytes = FromHex("01");
  TStringWrapper reader(bytes);
  EXPECT_EQ(T_OctetString::CreateFromPduStr(xmlServerId, reader)->Value, "");
  EXPECT_EQ(reader.RemainingBytes(), 0);
}

// --- Boolean ------------------------------------------------------------------

TEST(Boolean, DefaultHoldsZero) {
  auto element = T_Boolean::Create(xmlWithRawData);
  EXPECT_EQ(element->Value, 0);
  EXPECT_STREQ(element->ClassName(), "T_Boolean");
  EXPECT_STREQ(ClassOf<T_Boolean>.Name, "T_Boolean");
  EXPECT_EQ(XmlOf(*element), "<WithRawData Value=\"00\" />\r\n");
}

// The byte is not reduced to 0 or 1: 05 stays 05 through PDU, object, XML and back. Reducing it
// would change a message that is read and written again.
TEST(Boolean, KeepsTheByteExactlyAsReadInBothForms) {
  struct {
    const char* Bytes;
    uint8_t Value;
    const char* Attribute;
  } const cases[] = {{"42 01", 1, "01"},
                     {"42 00", 0, "00"},
                     {"42 05", 5, "05"},
                     {"42 FF", 0xFF, "FF"},
                     {"42 AB", 0xAB, "AB"}};
  for (const auto& c : cases) {
    // The extra byte 99 belongs to whatever comes next; one remaining byte after the read proves
    // that exactly two were taken.
    const std::string bytes = FromHex(c.Bytes) + "\x99";
    TStringWrapper reader(bytes);
    auto element = T_Boolean::CreateFromPduStr(xmlWithRawData, reader);
    EXPECT_EQ(element->Value, c.Value) << c.Bytes;
    EXPECT_EQ(element->XMLId, xmlWithRawData);
    EXPECT_EQ(reader.RemainingBytes(), 1) << c.Bytes;
    EXPECT_EQ(ToHex(PduOf(*element)), c.Bytes);
    const std::string line = std::string("<WithRawData Value=\"") + c.Attribute + "\" />\r\n";
    EXPECT_EQ(XmlOf(*element), line);

    // The XML just written is read again, so the writer's own output is known to be valid input.
    TXmlSnippet xml(line);
    auto back = T_Boolean::CreateFromXml(xmlWithRawData, xml.Parser);
    EXPECT_EQ(ToHex(PduOf(*back)), c.Bytes) << c.Bytes;
  }
}

// The whole type-length byte must be 42, so 43 fails for its length alone. It is consumed before
// it is compared, hence index 1. Input that ends early reports how far it got: 1 after a lone 42,
// and 0 for empty input.
TEST(Boolean, PduFailures) {
  struct {
    const char* Bytes;
    TOutcome Outcome;
  } const cases[] = {
      {"43 01",
       PduError("\"T_Boolean\" wrong TLField. Expected=0x42, found=0x43 at byte index 1", 1)},
      {"52 01",
       PduError("\"T_Boolean\" wrong TLField. Expected=0x42, found=0x52 at byte index 1", 1)},
      {"62 01",
       PduError("\"T_Boolean\" wrong TLField. Expected=0x42, found=0x62 at byte index 1", 1)},
      {"42", PduError("Wrong encoding in pdu at byte index 1", 1)},
      {"", PduError("Wrong encoding in pdu at byte index 0", 0)},
  };
  for (const auto& c : cases) {
    const std::string bytes = FromHex(c.Bytes);
    TStringWrapper reader(bytes);
    EXPECT_EQ(OutcomeOf([&] { T_Boolean::CreateFromPduStr(xmlWithRawData, reader); }), c.Outcome)
        << c.Bytes;
  }
}

// Blanks are skipped wherever they stand, so " 0 1 " is the byte 01, but a tab is refused. The
// digits are plain hex: neither the 0x prefix nor the backslash of octet strings is accepted here.
// An odd digit lacks its partner, while whole pairs are counted afterwards and must make one byte.
TEST(Boolean, XmlValueIsOneByteOfHexDigits) {
  struct {
    const char* Attribute;
    TOutcome Outcome;
    // Compared for accepted input alone; the zeros in the failing rows are fillers.
    uint8_t Value;
  } const cases[] = {
      {"ff", NoFailure(), 0xFF},
      {" 0 1 ", NoFailure(), 0x01},
      {"00", NoFailure(), 0x00},
      {"Ab", NoFailure(), 0xAB},
      {"", Plain("Illegal data size, expected 1, found 0"), 0},
      {"   ", Plain("Illegal data size, expected 1, found 0"), 0},
      {"0101", Plain("Illegal data size, expected 1, found 2"), 0},
      {"1", Plain("HexStrToByteStr: Hex-character missing"), 0},
      {"0x01", Plain("Illegal hex-character"), 0},
      {"true", Plain("Illegal hex-character"), 0},
      {"\\01", Plain("Illegal hex-character"), 0},
      {"0\t1", Plain("Illegal hex-character"), 0},
  };
  for (const auto& c : cases) {
    // The Status tag after the element shows that the parser has moved on.
    TXmlSnippet xml(std::string("<WithRawData Value=\"") + c.Attribute + "\" /><Status />");
    std::unique_ptr<T_Boolean> element;
    EXPECT_EQ(OutcomeOf([&] { element = T_Boolean::CreateFromXml(xmlWithRawData, xml.Parser); }),
              c.Outcome)
        << c.Attribute;
    // A failed read leaves element null, so the checks below would dereference a null pointer.
    if (c.Outcome.Kind != TOutcome::okNone) continue;
    EXPECT_EQ(element->Value, c.Value) << c.Attribute;
    EXPECT_EQ(element->XMLId, xmlWithRawData);
    EXPECT_TRUE(xml.Parser.IsStartTag(xmlStatus)) << "the reader moves to the next tag";
  }
}

// The start tag must be the requested one, and the attribute must be Value; neither another
// attribute nor a stop tag will do.
TEST(Boolean, XmlReaderFailures) {
  struct {
    const char* Xml;
    TOutcome Outcome;
  } const cases[] = {
      {"<WithRawData />", Plain("\"Value\" expected")},
      {R"(<WithRawData Qty="01" />)", Plain("\"Value\" expected")},
      {R"(<BooleanValue Value="01" />)", Plain("Start tag \"WithRawData\" expected")},
      {"</WithRawData>", Plain("Start tag \"WithRawData\" expected")},
  };
  for (const auto& c : cases) {
    TXmlSnippet xml(c.Xml);
    EXPECT_EQ(OutcomeOf([&] { T_Boolean::CreateFromXml(xmlWithRawData, xml.Parser); }), c.Outcome)
        << c.Xml;
  }
}

TEST(Boolean, StrForValueIsWrittenWithBlanksAroundTheEqualsSign) {
  auto element = T_Boolean::Create(xmlBooleanValue);
  element->Value = 1;
  // The text set here replaces the hex digits, so the attribute reads true and not 01, and the
  // spacing around the equals sign changes with it. The indent argument 1 adds two blanks.
  element->StrForValue = "true";
  EXPECT_EQ(XmlOf(*element, 1), "  <BooleanValue Value = \"true\" />\r\n");
}

// --- End-of-message marker ------------------------------------------------------

TEST(Null, IsTheSingleByte00) {
  const std::string bytes = FromHex("00 99");
  TStringWrapper reader(bytes);
  auto element = T_Null::CreateFromPduStr(xmlEndOfSMlMessage, reader);
  EXPECT_EQ(element->XMLId, xmlEndOfSMlMessage);
  EXPECT_EQ(reader.RemainingBytes(), 1);
  EXPECT_EQ(ToHex(PduOf(*element)), "00");
  EXPECT_STREQ(element->ClassName(), "T_Null");
  EXPECT_STREQ(ClassOf<T_Null>.Name, "T_Null");
}

TEST(Null, PduFailures) {
  struct {
    const char* Bytes;
    // Bytes consumed before the element is read. They show that the index counts from the start of
    // the PDU: after AA BB, the wrong byte 1F is the third one, so the index is 3.
    int64_t Skip;
    TOutcome Outcome;
  } const cases[] = {
      {"01", 0, PduError("Expected 0x00 found 0x01 at byte index 1", 1)},
      {"AA BB 1F", 2, PduError("Expected 0x00 found 0x1F at byte index 3", 3)},
      {"", 0, PduError("Wrong encoding in pdu at byte index 0", 0)},
  };
  for (const auto& c : cases) {
    const std::string bytes = FromHex(c.Bytes);
    TStringWrapper reader(bytes);
    reader.NextBytes(c.Skip);
    EXPECT_EQ(OutcomeOf([&] { T_Null::CreateFromPduStr(xmlEndOfSMlMessage, reader); }), c.Outcome)
        << c.Bytes;
  }
}

TEST(Null, XmlIsTheStartTagAloneWithAnyAttributeIgnored) {
  // Tag names match regardless of case, and the reader moves on after the start tag with or
  // without a closing slash. An attribute is skipped whatever it holds.
  for (const char* text : {"<EndOfSMlMessage />", "<EndOfSMlMessage>",
                           R"(<ENDOFSMLMESSAGE Value="junk"/>)", R"(<EndOfSMlMessage Qty="1" >)"}) {
    TXmlSnippet xml(std::string(text) + "<_SML_Message>");
    auto element = T_Null::CreateFromXml(xmlEndOfSMlMessage, xml.Parser);
    EXPECT_EQ(element->XMLId, xmlEndOfSMlMessage);
    EXPECT_TRUE(xml.Parser.IsStartTag(xml_SML_Message)) << text;
  }
  // With a separate stop tag the reader still takes the start tag alone.
  TXmlSnippet stop("<EndOfSMlMessage></EndOfSMlMessage>");
  T_Null::CreateFromXml(xmlEndOfSMlMessage, stop.Parser);
  EXPECT_EQ(stop.Parser.Token(), xtStopTag) << "the stop tag is left for the message";

  // A different start tag, a stop tag and empty input all end in the same text, which names the
  // tag that was due.
  for (const char* text : {"<CRC16 Value=\"0\" />", "</EndOfSMlMessage>", ""}) {
    TXmlSnippet xml(text);
    EXPECT_EQ(OutcomeOf([&] { T_Null::CreateFromXml(xmlEndOfSMlMessage, xml.Parser); }),
              Plain("Start tag \"EndOfSMlMessage\" expected"))
        << text;
  }
}

// The marker has no value, so its line has no attribute, and the indent argument again adds two
// blanks a step.
TEST(Null, XmlLine) {
  auto element = T_Null::Create(xmlEndOfSMlMessage);
  EXPECT_EQ(XmlOf(*element), "<EndOfSMlMessage />\r\n");
  EXPECT_EQ(XmlOf(*element, 1), "  <EndOfSMlMessage />\r\n");
}

}  // namespace
