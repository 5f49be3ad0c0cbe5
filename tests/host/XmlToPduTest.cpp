// XmlToPdu at the exports: the outcomes of a text of messages (all read and
// encoded, a reading failure at its index, an encoding failure, a reading
// failure after an encoding failure), empty texts, the CRC computed where the
// XML gives 0, and the bytes of an octet-string text value reaching the PDU
// as the host wrote them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

struct TXmlCase {
  const char* Name;
  std::string Xml;
  int32_t Kind;
  std::optional<std::string> Text;  // nullopt: ErrorMessage untouched
  std::optional<int32_t> Index;     // nullopt: ErrorIndex untouched
  std::optional<std::string> Pdu;   // nullopt: no result handed over
  // The text of a report that the final one replaced.
  std::optional<std::string> Earlier = std::nullopt;
};

const std::string UnknownGroupNoTag = Replaced(ExampleXml(), "<GroupNo ", "<GroupNumber ");

// A message whose transaction id has Length bytes, with CRC16 0.
std::string LongIdXml(std::size_t Length) {
  return MessageXml("\\" + std::string(Length, 'a'), "0");
}

// Its PDU: the octet string's three-byte TL field, the bytes, the rest of the
// example and the computed CRC.
std::string LongIdPdu(std::size_t Length) {
  const std::size_t tl = Length + 3;
  const std::string window =
      Bytes({0x76, 0x80 + static_cast<int>((tl >> 8) & 0x0F),
             0x80 + static_cast<int>((tl >> 4) & 0x0F), static_cast<int>(tl & 0x0F)}) +
      std::string(Length, 'a') + ExampleFieldsAfterTransactionId();
  return WithCrc(window);
}

// A message whose transaction id holds the bytes 0x80 to 0xFF, with an
// unknown tag name in place of GroupNo.
std::string HighBytesThenUnknownTag() {
  std::string value;
  for (int b = 0x80; b <= 0xFF; ++b) value.push_back(static_cast<char>(b));
  return Replaced(MessageXml("\\" + value), "<GroupNo ", "<GroupNumber ");
}

const std::string LongIdText =
    "\"T_OctetString\" encoding of string of length 4093 not implemented";

const TXmlCase XmlCases[] = {
    {"Example", ExampleXml(), LORTEX_NO_ERROR, std::nullopt, std::nullopt, ExamplePdu()},
    {"TwoMessages", ExampleXml() + ExampleXml(), LORTEX_NO_ERROR, std::nullopt, std::nullopt,
     ExamplePdu() + ExamplePdu()},
    {"DeclarationAndCommentsAround",
     "<?xml version=\"1.0\"?>\r\n<!-- one -->" + ExampleXml() + "(* two *)// three",
     LORTEX_NO_ERROR, std::nullopt, std::nullopt, ExamplePdu()},
    {"EmptyText", "", LORTEX_NO_ERROR, std::nullopt, std::nullopt, ""},
    {"BlanksAndCommentsOnly",
     " \t\r\n// line comment\r\n(* block\r\n comment *)\n<!-- markup -->\r\n<?pi x?>\r\n  ",
     LORTEX_NO_ERROR, std::nullopt, std::nullopt, ""},
    {"Crc0IsComputed", MessageXml("0x01020304", "0"), LORTEX_NO_ERROR, std::nullopt, std::nullopt,
     ExamplePdu()},
    {"OtherCrcIsKept", MessageXml("0x01020304", "1"), LORTEX_NO_ERROR, std::nullopt, std::nullopt,
     ExamplePdu().substr(0, 18) + Bytes({0x62, 0x01, 0x00})},
    {"LongestTransactionId", LongIdXml(4092), LORTEX_NO_ERROR, std::nullopt, std::nullopt,
     LongIdPdu(4092)},
    {"UnknownTagName", UnknownGroupNoTag, LORTEX_XML_ERROR, "'GroupNumber' unknown identifier", 85,
     std::nullopt},
    {"UnknownAttributeName", Replaced(ExampleXml(), "<GroupNo Value", "<GroupNo Valeu"),
     LORTEX_XML_ERROR, "'Valeu' unknown identifier", 72, std::nullopt},
    {"ValueOutOfRange",
     Replaced(ExampleXml(), "<GroupNo Value = \"0\"", "<GroupNo Value = \"256\""), LORTEX_XML_ERROR,
     "\"T_Unsigned8\" value 256 out of range", 83, std::nullopt},
    // Failures while the very first token is read.
    {"FirstTagUnknownAttribute",
     Replaced(ExampleXml(), "<_SML_Message>", "<_SML_Message Foo=\"1\">"), LORTEX_XML_ERROR,
     "'Foo' unknown identifier", 17, std::nullopt},
    {"FirstTagUnquotedValue", Replaced(ExampleXml(), "<_SML_Message>", "<_SML_Message Value=1>"),
     LORTEX_XML_ERROR, "Double-quote expected", 20, std::nullopt},
    {"LeadingWord", "word" + ExampleXml(), LORTEX_XML_ERROR, "Start tag \"_SML_Message\" expected",
     0, std::nullopt},
    // The first message's bytes are not handed over.
    {"WordAfterMessage", ExampleXml() + "word", LORTEX_XML_ERROR,
     "Start tag \"_SML_Message\" expected", 264, std::nullopt},
    {"UnknownTagInSecondMessage", ExampleXml() + UnknownGroupNoTag, LORTEX_XML_ERROR,
     "'GroupNumber' unknown identifier", 264 + 85, std::nullopt},
    {"TooLongTransactionId", LongIdXml(4093) + ExampleXml(), LORTEX_OBJECT_ERROR, LongIdText, 0,
     std::nullopt},
    {"TooLongTransactionIdAfterValid", ExampleXml() + LongIdXml(4093), LORTEX_OBJECT_ERROR,
     LongIdText, 0, std::nullopt},
    // Messages after an encoding failure are still read; a reading failure
    // among them replaces the report.
    {"TooLongTransactionIdThenUnreadable", LongIdXml(4093) + UnknownGroupNoTag, LORTEX_XML_ERROR,
     "'GroupNumber' unknown identifier", static_cast<int32_t>(LongIdXml(4093).size()) + 85,
     std::nullopt, LongIdText},
    {"TooLongTransactionIdThenValidThenUnreadable",
     LongIdXml(4093) + ExampleXml() + UnknownGroupNoTag, LORTEX_XML_ERROR,
     "'GroupNumber' unknown identifier", static_cast<int32_t>(LongIdXml(4093).size()) + 264 + 85,
     std::nullopt, LongIdText},
    // The index counts characters of the decoded text, one per input byte
    // whatever the byte.
    {"IndexBehindHighBytes", HighBytesThenUnknownTag(), LORTEX_XML_ERROR,
     "'GroupNumber' unknown identifier",
     static_cast<int32_t>(HighBytesThenUnknownTag().find("<GroupNumber ") + 27), std::nullopt},
};

using XmlToPduOutcome = HostTest;

// One case of the table; a fatal failure ends this case only.
void ExpectRecordAndResult(const TXmlCase& c) {
  TCall call;
  call.XmlToPdu(c.Xml);
  EXPECT_TRUE(call.Is(c.Kind, c.Text, c.Index, c.Earlier));
  if (!c.Pdu) {
    EXPECT_EQ(call.Result.Handle, nullptr);
    return;
  }
  ASSERT_NE(call.Result.Handle, nullptr);
  EXPECT_EQ(Lortex().LortexBufferSize(call.Result.Handle), static_cast<int32_t>(c.Pdu->size()));
  EXPECT_EQ(ToHex(call.Result.Bytes()), ToHex(*c.Pdu));
  if (c.Pdu->empty()) {
    EXPECT_EQ(Lortex().LortexBufferData(call.Result.Handle), nullptr);
  }
}

TEST_F(XmlToPduOutcome, RecordAndResult) {
  for (const TXmlCase& c : XmlCases) {
    SCOPED_TRACE(c.Name);
    ExpectRecordAndResult(c);
  }
}

using XmlToPduTest = HostTest;

// A null text is an empty one.
TEST_F(XmlToPduTest, NullTextGivesEmptyResult) {
  TCall call;
  call.XmlToPdu(nullptr);
  EXPECT_TRUE(call.Is(LORTEX_NO_ERROR, std::nullopt, std::nullopt));
  ASSERT_NE(call.Result.Handle, nullptr);
  EXPECT_EQ(Lortex().LortexBufferSize(call.Result.Handle), 0);
  EXPECT_EQ(Lortex().LortexBufferData(call.Result.Handle), nullptr);
}

// Every byte but NUL and the double quote, written after the backslash of a
// text value, reaches the PDU as it stands in the host's text, the bytes
// 0x80 to 0x9F included; read back, the PDU gives the same bytes in hex.
TEST_F(XmlToPduTest, TextValueKeepsTheHostsBytes) {
  std::string value;
  for (int b = 0x01; b <= 0xFF; ++b)
    if (b != '"') value.push_back(static_cast<char>(b));
  ASSERT_EQ(value.size(), 254u);

  TCall call;
  call.XmlToPdu(MessageXml("\\" + value, "0"));
  ASSERT_TRUE(call.Is(LORTEX_NO_ERROR, std::nullopt, std::nullopt));
  // 254 bytes take a three-byte TL field: 257 = 0x101.
  const std::string window =
      Bytes({0x76, 0x81, 0x80, 0x01}) + value + ExampleFieldsAfterTransactionId();
  const std::string expected = WithCrc(window);
  EXPECT_EQ(ToHex(call.Result.Bytes()), ToHex(expected));

  TCall back;
  back.PduToXml(call.Result.Bytes());
  EXPECT_TRUE(back.Is(LORTEX_NO_ERROR, std::nullopt, static_cast<int32_t>(expected.size()) + 1));
  const uint16_t crc = MessageCrc(window);
  std::string hexValue = ToHex(value);
  std::erase(hexValue, ' ');
  EXPECT_EQ(back.Result.Bytes(), MessageXml("0x" + hexValue, std::to_string(crc)));
}

}  // namespace
