// The generic octet string in both forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// --- PDU form ---------------------------------------------------------------

struct TPduReadCase {
  const char* Name;
  // Raw bytes rather than hex text, since the longer rows append Filler directly.
  std::string Bytes;
  std::string Value;  // as hex text
  // Bytes read from the block, TL field included. Rows that expect a failure put 0 here and leave
  // Value empty; neither is compared.
  int64_t Consumed;
  TOutcome Outcome;
};

// Gives the bytes 0x30 to 0x6F over and over. Neighbours differ, so a value that starts one byte
// too early or too late does not compare equal.
std::string Filler(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(0x30 + i % 64));
  return s;
}

// One case of the table; a fatal failure ends this case only.
void ExpectReadsTheTLFieldAndExactlyItsValueBytes(const TPduReadCase& c) {
  TStringWrapper reader(c.Bytes);
  // Declared outside the lambda so that the element outlives the call that catches the failure.
  std::unique_ptr<TProbeOctets> element;
  EXPECT_EQ(OutcomeOf([&] { element = TProbeOctets::CreateFromPduStr(xmlServerId, reader); }),
            c.Outcome);
  if (c.Outcome.Kind != TOutcome::okNone) return;
  // If creation failed where success was expected, the check above has only recorded it; stopping
  // here avoids using a null pointer.
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->XMLId, xmlServerId);
  EXPECT_EQ(ToHex(element->Value), c.Value);
  // The index starts at 1, so one less is the number of bytes consumed.
  EXPECT_EQ(reader.Index() - 1, c.Consumed);
}

// This and IllegalTL must stay above the table that uses them, because objects at namespace scope
// in one file are initialized in order of definition.
const std::string WrongEncoding = "Wrong encoding in pdu at byte index ";
// A wrong type is reported as a plain error without a byte index, unlike input that ends too
// early.
const std::string IllegalTL = "\"T_ProbeOctets\" illegal TLField";

// Each TL byte gives its low nibble to the length, and a set top bit means that another one
// follows. The length includes the TL bytes themselves: 81 80 01 is 0x101 = 257, less 3 leaves 254
// value bytes. A length smaller than its own TL field, as in 00, gives an empty value. Type bits
// matter only in the first byte, so the 71 in 81 71 still adds just 1: 17 less 2 is 15.
const TPduReadCase PduReadCases[] = {
    TPduReadCase{"EmptyMarker", FromHex("01 99"), "", 1, NoFailure()},
    TPduReadCase{"LengthZero", FromHex("00 99"), "", 1, NoFailure()},
    TPduReadCase{"EmptyWithTwoTLBytes", FromHex("80 01 99"), "", 2, NoFailure()},
    TPduReadCase{"TwoTLBytesLengthZero", FromHex("80 00 99"), "", 2, NoFailure()},
    TPduReadCase{"OneByte", FromHex("02 41 99"), "41", 2, NoFailure()},
    TPduReadCase{"TenBytes", FromHex("0B") + Filler(10), ToHex(Filler(10)), 11, NoFailure()},
    TPduReadCase{"FourteenBytes", FromHex("0F") + Filler(14) + "x", ToHex(Filler(14)), 15,
                 NoFailure()},
    TPduReadCase{"NeedlessSecondTLByte", FromHex("80 05 AA BB CC 99"), "AA BB CC", 5, NoFailure()},
    TPduReadCase{"SecondByteTypeBitsIgnored", FromHex("81 71") + Filler(15), ToHex(Filler(15)), 17,
                 NoFailure()},
    TPduReadCase{"ThreeTLBytes", FromHex("81 80 01") + Filler(254), ToHex(Filler(254)), 257,
                 NoFailure()},
    // A length with bit 31 set is negative: nothing more is read.
    TPduReadCase{"LengthBit31", FromHex("88 80 80 80 80 80 80 00 41"), "", 8, NoFailure()},
    TPduReadCase{"LengthAllOnes", FromHex("8F 8F 8F 8F 8F 8F 8F 0F 41"), "", 8, NoFailure()},
    // Nibbles beyond 32 bits are lost: 0x10000000FF counts as 255.
    TPduReadCase{"LengthWraps", FromHex("81 80 80 80 80 80 80 80 8F 0F") + Filler(245),
                 ToHex(Filler(245)), 255, NoFailure()},
    TPduReadCase{"ManyTLBytes", std::string(40, '\x80') + FromHex("00 41"), "", 41, NoFailure()},
    TPduReadCase{"TypeBoolean", FromHex("42 01"), "", 0, Plain(IllegalTL)},
    TPduReadCase{"TypeSigned", FromHex("45"), "", 0, Plain(IllegalTL)},
    TPduReadCase{"TypeList", FromHex("72"), "", 0, Plain(IllegalTL)},
    TPduReadCase{"TypeBitsWithMoreBit", FromHex("90 02"), "", 0, Plain(IllegalTL)},
    TPduReadCase{"NoByte", "", "", 0, PduError(WrongEncoding + "0", 0)},
    TPduReadCase{"TLFieldCutOff", FromHex("81"), "", 0, PduError(WrongEncoding + "1", 1)},
    TPduReadCase{"ValueCutOff", FromHex("05 41 42"), "", 0, PduError(WrongEncoding + "3", 3)},
    TPduReadCase{"HugeLength", FromHex("87 8F 8F 8F 8F 8F 8F 0F 41 42"), "", 0,
                 PduError(WrongEncoding + "10", 10)},
};

TEST(OctetStringPduRead, ReadsTheTLFieldAndExactlyItsValueBytes) {
  for (const TPduReadCase& c : PduReadCases) {
    SCOPED_TRACE(c.Name);
    ExpectReadsTheTLFieldAndExactlyItsValueBytes(c);
  }
}

TEST(OctetStringPdu, ByteIndexOfACutOffValueCountsFromTheStartOfTheBlock) {
  const std::string bytes = FromHex("EE FF 05 41 42");
  TStringWrapper reader(bytes);
  // The index of the failure counts the two bytes skipped here, the TL byte and the two value
  // bytes that exist: 5 in all, where 05 had promised four value bytes.
  reader.NextBytes(2);
  EXPECT_EQ(OutcomeOf([&] { TProbeOctets::CreateFromPduStr(xmlServerId, reader); }),
            PduError(WrongEncoding + "5", 5));
}

// TL is the expected TL field as hex text; the value bytes must follow it directly.
struct TPduWriteCase {
  std::size_t Length;
  const char* TL;
};

TEST(OctetStringPdu, TLFieldCountsItselfAndGrowsWithTheLength) {
  // Each pair marks a place where the field grows. 14 bytes plus one TL byte make 15, which still
  // fits one nibble; 15 bytes need a second TL byte, so the total is 17 = 0x11, written 81 01.
  // Likewise 253 + 2 = 255 fits two nibbles, while 254 + 3 = 257 needs three.
  const TPduWriteCase cases[] = {{0, "01"},         {1, "02"},         {14, "0F"},
                                 {15, "81 01"},     {16, "81 02"},     {253, "8F 0F"},
                                 {254, "81 80 01"}, {255, "81 80 02"}, {4092, "8F 8F 0F"}};
  for (const auto& c : cases) {
    auto element = TProbeOctets::Create(xmlServerId);
    element->Value = Filler(c.Length);
    const std::string pdu = PduOf(*element);
    const std::string tl = FromHex(c.TL);
    // Fatal, because substr below would throw if the PDU were shorter than the TL field.
    ASSERT_EQ(pdu.size(), tl.size() + c.Length) << "length " << c.Length;
    EXPECT_EQ(ToHex(pdu.substr(0, tl.size())), c.TL) << "length " << c.Length;
    EXPECT_EQ(pdu.substr(tl.size()), element->Value) << "length " << c.Length;
  }
}

TEST(OctetStringPdu, MoreThan4092BytesAreRefusedAndNothingIsWritten) {
  // With three TL bytes the total can reach 0xFFF = 4095, which leaves 4092 for the value; 4093 is
  // the first length beyond that.
  for (std::size_t length : {4093u, 5000u}) {
    auto element = TProbeOctets::Create(xmlServerId);
    element->Value = Filler(length);
    TPduWrapper pdu;
    // The marker shows that the refusal comes before the first byte is appended.
    pdu.AppendByte(0xAA);
    EXPECT_EQ(OutcomeOf([&] { element->ToPdu(pdu); }),
              Plain("\"T_ProbeOctets\" encoding of string of length " + std::to_string(length) +
                    " not implemented"));
    EXPECT_EQ(ToHex(pdu.AsString()), "AA");
  }
}

TEST(OctetStringPdu, EveryWritableLengthReadsBack) {
  // Every length below 300 is tried, which passes both places where the TL field grows, at 15 and
  // 254. From 300 on the step is 97, so the last length is 4083.
  for (std::size_t length = 0; length <= 4092; length += length < 300 ? 1 : 97) {
    auto element = TProbeOctets::Create(xmlServerId);
    element->Value = Filler(length);
    // The extra byte belongs to whatever comes next and must still be there after the value is
    // read.
    const std::string pdu = PduOf(*element) + "\x99";
    TStringWrapper reader(pdu);
    auto back = TProbeOctets::CreateFromPduStr(xmlServerId, reader);
    EXPECT_EQ(back->Value, element->Value) << "length " << length;
    EXPECT_EQ(reader.RemainingBytes(), 1) << "length " << length;
  }
}

// --- XML form ---------------------------------------------------------------

struct TXmlReadCase {
  const char* Name;
  // UTF-16, so that a row can hold characters that the code page lacks.
  std::u16string Attribute;
  std::string Value;  // as hex text
  TOutcome Outcome;
};

// One case of the table; a fatal failure ends this case only.
void ExpectTakesTextFormOrHexForm(const TXmlReadCase& c) {
  // The second tag gives the reader something to arrive at, so that the check at the end can tell
  // whether it moved on.
  TXmlSnippet xml(u"<ServerId Value=\"" + c.Attribute + u"\" /><UserName Value=\"\" />");
  std::unique_ptr<TProbeOctets> element;
  EXPECT_EQ(OutcomeOf([&] { element = TProbeOctets::CreateFromXml(xmlServerId, xml.Parser); }),
            c.Outcome);
  if (c.Outcome.Kind != TOutcome::okNone) return;
  EXPECT_EQ(element->XMLId, xmlServerId);
  EXPECT_EQ(ToHex(element->Value), c.Value);
  EXPECT_TRUE(xml.Parser.IsStartTag(xmlUserName)) << "the reader moves past the tag";
}

// These three must be defined before XmlReadCases, whose rows copy them during initialization.
const TOutcome Unexpected = Plain("Unexpected attribute value");
const TOutcome Missing = Plain("HexStrToByteStr: Hex-character missing");
const TOutcome IllegalHex = Plain("Illegal hex-character");

// The beginning of the attribute selects the form: nothing is an empty value, a backslash takes
// the rest as text, 0x or 0X takes hex digits, and anything else is refused. Blanks between hex
// digits are skipped, but a tab is not. Digits are taken in pairs and a missing partner is noticed
// first, so 0xg reports a missing digit, while 0xg12 fails on the pair g1 with an illegal one.
const TXmlReadCase XmlReadCases[] = {
    TXmlReadCase{"Empty", u"", "", NoFailure()},
    TXmlReadCase{"LoneBackslash", u"\\", "", NoFailure()},
    TXmlReadCase{"LonePrefix", u"0x", "", NoFailure()},
    TXmlReadCase{"LonePrefixUpper", u"0X", "", NoFailure()},
    TXmlReadCase{"Text", u"\\abc", "61 62 63", NoFailure()},
    TXmlReadCase{"TextHoldingHex", u"\\0x12", "30 78 31 32", NoFailure()},
    TXmlReadCase{"TextBlank", u"\\ ", "20", NoFailure()},
    TXmlReadCase{"TextBackslashes", u"\\\\\\", "5C 5C", NoFailure()},
    TXmlReadCase{"TextTakenLiterally", u"\\&amp;<>", "26 61 6D 70 3B 3C 3E", NoFailure()},
    TXmlReadCase{"TextThroughCodePage", u"\\\u20AC\u00E4\u0178", "80 E4 9F", NoFailure()},
    TXmlReadCase{"TextOutsideCodePage", u"\\\u0100", "3F", NoFailure()},
    TXmlReadCase{"Hex", u"0X0a1b", "0A 1B", NoFailure()},
    TXmlReadCase{"HexBlanksAnywhere", u"0x 0a 1 b ", "0A 1B", NoFailure()},
    TXmlReadCase{"HexOnlyBlanks", u"0x   ", "", NoFailure()},
    TXmlReadCase{"HexAllBytes", u"0x00FF7f80", "00 FF 7F 80", NoFailure()},
    TXmlReadCase{"HexOddDigits", u"0x123", "", Missing},
    TXmlReadCase{"HexBadDigit", u"0x0g", "", IllegalHex},
    TXmlReadCase{"HexBadDigitBeforeMissing", u"0xg12", "", IllegalHex},
    TXmlReadCase{"HexSingleBadDigit", u"0xg", "", Missing},
    TXmlReadCase{"HexTab", u"0x0\t1", "", IllegalHex},
    TXmlReadCase{"HexSecondPrefix", u"0x0x12", "", IllegalHex},
    TXmlReadCase{"LeadingBlank", u" 0x12", "", Unexpected},
    TXmlReadCase{"PlainLetters", u"abc", "", Unexpected},
    TXmlReadCase{"PrefixWithoutZero", u"x12", "", Unexpected},
    TXmlReadCase{"LoneZero", u"0", "", Unexpected},
    TXmlReadCase{"Decimal", u"12", "", Unexpected},
    TXmlReadCase{"Slash", u"/abc", "", Unexpected},
};

TEST(OctetStringXmlRead, TakesTextFormOrHexForm) {
  for (const TXmlReadCase& c : XmlReadCases) {
    SCOPED_TRACE(c.Name);
    ExpectTakesTextFormOrHexForm(c);
  }
}

TEST(OctetStringXml, EveryByteButNulAndQuoteSurvivesTheTextFormThroughTheCodePage) {
  std::string bytes;
  // The counter is an int because an unsigned char could never exceed 0xFF and the loop would not
  // end. A quote would close the attribute value early.
  for (int b = 1; b <= 0xFF; ++b)
    if (b != '"') bytes.push_back(static_cast<char>(b));
  TXmlSnippet xml("<ServerId Value=\"\\" + bytes + "\" />");
  auto element = TProbeOctets::CreateFromXml(xmlServerId, xml.Parser);
  EXPECT_EQ(ToHex(element->Value), ToHex(bytes));
  EXPECT_EQ(xml.Parser.Token(), xtEndOfBuffer);
}

TEST(OctetStringXml, ReaderFailuresComeFromTheReader) {
  // These messages do not carry the class name of the element. A known but wrong tag is reported
  // as the expected start tag, whereas a name the reader does not know at all fails with its own
  // text.
  struct {
    const char* Xml;
    TOutcome Outcome;
  } const cases[] = {
      {"<ServerId />", Plain("\"Value\" expected")},
      {"<ServerId Qty=\"\\a\" />", Plain("\"Value\" expected")},
      {"<UserName Value=\"\\a\" />", Plain("Start tag \"ServerId\" expected")},
      {"</ServerId>", Plain("Start tag \"ServerId\" expected")},
      {"", Plain("Start tag \"ServerId\" expected")},
      {"<Bogus Value=\"\\a\" />", Plain("'Bogus' unknown identifier")},
  };
  for (const auto& c : cases) {
    TXmlSnippet xml(c.Xml);
    EXPECT_EQ(OutcomeOf([&] { TProbeOctets::CreateFromXml(xmlServerId, xml.Parser); }), c.Outcome)
        << c.Xml;
  }
}

TEST(OctetStringXml, IsReadFromTheStartTagAloneLeavingAStopTagToTheParent) {
  // The second text shows that tag and attribute names are matched without regard to case.
  for (const char* text :
       {R"(<ServerId Value="\ab"></ServerId>)", R"(<SERVERID value="\ab" ></serverid>)"}) {
    TXmlSnippet xml(text);
    auto element = TProbeOctets::CreateFromXml(xmlServerId, xml.Parser);
    EXPECT_EQ(element->Value, "ab") << text;
    // The stop tag is the current token, not yet consumed, so whoever reads the enclosing
    // structure has to deal with it.
    EXPECT_EQ(xml.Parser.Token(), xtStopTag) << text;
    EXPECT_EQ(xml.Parser.Tag(), xmlServerId) << text;
  }
}

struct TXmlWriteCase {
  // A std::string, so that a value can contain a NUL byte.
  std::string Value;
  // The attribute as written between the quotes, with its leading backslash or 0x.
  const char* Attribute;
};

TEST(OctetStringXml, WritesTextFormOnlyForPrintableAsciiWithoutQuote) {
  // A single byte outside 0x20 to 0x7E, or a quote, turns the whole value into hex: a"b becomes
  // 0x612262. An empty value gets neither prefix. The NUL is built with a count, since the literal
  // "\0" would convert to an empty string.
  const TXmlWriteCase cases[] = {
      {"abc", "\\abc"},    {" ", "\\ "},
      {"\\", "\\\\"},      {"~ !", "\\~ !"},
      {"<&>'", "\\<&>'"},  {"", ""},
      {"\x7F", "0x7F"},    {std::string(1, '\0'), "0x00"},
      {"\x1F", "0x1F"},    {"a\"b", "0x612262"},
      {"a\x80", "0x6180"}, {"\n\xFF", "0x0AFF"},
  };
  for (const auto& c : cases) {
    auto element = TProbeOctets::Create(xmlServerId);
    element->Value = c.Value;
    EXPECT_EQ(XmlOf(*element), std::string("<ServerId Value=\"") + c.Attribute + "\" />\r\n")
        << ToHex(c.Value);
    // Writing the same element again at depth 2 differs only in the four leading blanks, so the
    // first write left the element unchanged.
    EXPECT_EQ(XmlOf(*element, 2),
              std::string("    <ServerId Value=\"") + c.Attribute + "\" />\r\n");
  }
}

TEST(OctetStringXml, StrForValueReplacesTheValueText) {
  // One value each that would be written as text, as hex and as nothing; the replacement appears
  // without a prefix in all three cases.
  for (const char* value : {"abc", "\x01", ""}) {
    auto element = TProbeOctets::Create(xmlServerId);
    element->Value = value;
    element->StrForValue = "XYZ";
    EXPECT_EQ(XmlOf(*element), "<ServerId Value=\"XYZ\" />\r\n");
  }
}

TEST(OctetStringXml, BothFormsReadBackToTheSameBytes) {
  // Holds NUL, the quote and the control bytes, so it is written in hex form.
  std::string all;
  for (int b = 0; b <= 0xFF; ++b) all.push_back(static_cast<char>(b));
  for (const std::string& value :
       {std::string("abc"), std::string("\\x\\"), std::string(" "), std::string(), all,
        std::string("a\"b"), std::string(300, 'z')}) {
    auto element = TProbeOctets::Create(xmlServerId);
    element->Value = value;
    // The snippet keeps its own copy of the characters, so the temporary string from XmlOf need
    // not outlive this line.
    TXmlSnippet xml(XmlOf(*element));
    auto back = TProbeOctets::CreateFromXml(xmlServerId, xml.Parser);
    // Compared as hex text, so that a failure message stays readable for unprintable bytes.
    EXPECT_EQ(ToHex(back->Value), ToHex(value));
  }
}

}  // namespace
