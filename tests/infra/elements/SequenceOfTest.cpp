// The generic list in both forms, and how it treats elements that are choices.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonSrc/SML/INFRA/Choice.h"
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// The template takes the list class itself, the class of its elements and the identifier those
// elements get when they are read.
class TProbeList final : public TSMLListType<TProbeList, TProbeOctets, xml_OctetString> {
 public:
  using TSMLListType::TSMLListType;
  // Error messages quote this name, as in "T_ProbeList" illegal TLField.
  static constexpr const char* Name = "T_ProbeList";
};

// A choice of the tests' own with one alternative, an octet string under
// OctetStringValue. Under xmlIgnore it has no wrapping element.
class TProbeChoice final : public TElement<TProbeChoice, TChoice> {
 public:
  using TElement::TElement;
  static constexpr const char* Name = "T_ProbeChoice";
  static std::unique_ptr<TProbeChoice> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
    auto c = NewElement<TProbeChoice>(XMLId, PDUStr.Arena);
    c->Value = TProbeOctets::CreateFromPduStr(xmlOctetStringValue, PDUStr);
    return c;
  }
  static std::unique_ptr<TProbeChoice> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
    auto c = NewElement<TProbeChoice>(XMLId, XMLParser.Arena);
    if (XMLId != xmlIgnore) XMLParser.XMLAssertStartTagAndNext(XMLId);
    c->Value = TProbeOctets::CreateFromXml(xmlOctetStringValue, XMLParser);
    if (XMLId != xmlIgnore) XMLParser.XMLAssertStopTagAndNext(XMLId);
    return c;
  }
  void ToPdu(TPduWrapper& Pdu) override { Value->ToPdu(Pdu); }
  void ToXML(TScriptStream& Stream) override {
    if (XMLId == xmlIgnore) return Value->ToXML(Stream);
    Stream.XMLOpenTagLn(XMLIdToStr[XMLId]);
    ++Stream.Indent;
    Value->ToXML(Stream);
    --Stream.Indent;
    Stream.XMLCloseTagLn(XMLIdToStr[XMLId]);
  }
};

// Elements read from a PDU get xmlSMLValue; those read from XML get xmlIgnore instead, because the
// element class is a choice.
class TProbeChoiceList final : public TSMLListType<TProbeChoiceList, TProbeChoice, xmlSMLValue> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ProbeChoiceList";
};

// An element that leaves its line unfinished.
class TOpenLine final : public TElement<TOpenLine, TBase> {
 public:
  using TElement::TElement;
  static constexpr const char* Name = "T_OpenLine";
  void ToPdu(TPduWrapper&) override {}
  // No line end follows, so the list has to end the line before it writes anything else.
  void ToXML(TScriptStream& Stream) override { Stream.Emit("<Null />"); }
};

// Builds n separate elements with the same value. With the default empty value each takes exactly
// one byte in the PDU, which keeps the sizes in the count tests easy to predict.
std::unique_ptr<TProbeList> ListOf(std::size_t n, const std::string& Value = "") {
  auto list = TProbeList::Create(xml_ListOf_OctetString);
  for (std::size_t i = 0; i < n; ++i) {
    auto e = TProbeOctets::Create(xml_OctetString);
    e->Value = Value;
    list->Elements.push_back(std::move(e));
  }
  return list;
}

// --- PDU form ---------------------------------------------------------------

TEST(SequenceOfPdu, DefaultListIsEmpty) {
  auto list = TProbeList::Create(xml_ListOf_OctetString);
  EXPECT_TRUE(list->Elements.empty());
  EXPECT_FALSE(list->ForceAnyQty);
  EXPECT_EQ(list->XMLId, xml_ListOf_OctetString);
}

// Count and Consumed are compared only for rows that succeed. Bytes is a std::string because
// several rows contain zero bytes, which would end a plain character pointer early.
struct TPduReadCase {
  const char* Name;
  std::string Bytes;
  std::size_t Count;
  int64_t Consumed;
  TOutcome Outcome;
};

// An empty octet string is the single byte 01: its length counts the TL byte itself.
std::string Empties(std::size_t n) {
  return std::string(n, '\x01');
}

// One case of the table; a fatal failure ends this case only.
void ExpectReadsTheCountAndThatManyElements(const TPduReadCase& c) {
  TStringWrapper reader(c.Bytes);
  std::unique_ptr<TProbeList> list;
  EXPECT_EQ(OutcomeOf([&] { list = TProbeList::CreateFromPduStr(xml_ListOf_OctetString, reader); }),
            c.Outcome);
  if (c.Outcome.Kind != TOutcome::okNone) return;
  EXPECT_EQ(list->XMLId, xml_ListOf_OctetString);
  EXPECT_EQ(list->Elements.size(), c.Count);
  EXPECT_EQ(reader.Index() - 1, c.Consumed);
  for (const auto& e : list->Elements) EXPECT_EQ(e->XMLId, xml_OctetString);
}

const TPduReadCase PduReadCases[] = {
    TPduReadCase{"Empty", FromHex("70 01"), 0, 1, NoFailure()},
    TPduReadCase{"Two", FromHex("72 01 01 01"), 2, 3, NoFailure()},
    TPduReadCase{"Fifteen", FromHex("7F") + Empties(15), 15, 16, NoFailure()},
    TPduReadCase{"NeedlessSecondTLByte", FromHex("F0 05") + Empties(5), 5, 7, NoFailure()},
    TPduReadCase{"SecondByteTypeBitsIgnored", FromHex("F1 75") + Empties(21), 21, 23, NoFailure()},
    TPduReadCase{"FourTLBytes", FromHex("F1 80 80 00") + Empties(4096), 4096, 4100, NoFailure()},
    TPduReadCase{"CountBit31", FromHex("F8 80 80 80 80 80 80 00 01"), 0, 8, NoFailure()},
    TPduReadCase{"CountAllOnes", FromHex("FF 8F 8F 8F 8F 8F 8F 0F 01"), 0, 8, NoFailure()},
    // Nibbles beyond 32 bits are lost: 0x100000002 counts as 2.
    TPduReadCase{"CountWraps", FromHex("F1 80 80 80 80 80 80 80 02 01 01 01"), 2, 11, NoFailure()},
    TPduReadCase{"UnsignedType", FromHex("65"), 0, 0, Plain("\"T_ProbeList\" illegal TLField")},
    TPduReadCase{"OctetStringType", FromHex("05"), 0, 0, Plain("\"T_ProbeList\" illegal TLField")},
    TPduReadCase{"TypeBitsOfFirstByteCount", FromHex("E2 01 01"), 0, 0,
                 Plain("\"T_ProbeList\" illegal TLField")},
    TPduReadCase{"NoByte", "", 0, 0, PduError("Wrong encoding in pdu at byte index 0", 0)},
    TPduReadCase{"TLFieldCutOff", FromHex("F1"), 0, 0,
                 PduError("Wrong encoding in pdu at byte index 1", 1)},
    TPduReadCase{"FewerElementsThanCounted", FromHex("73 01 01"), 0, 0,
                 PduError("Wrong encoding in pdu at byte index 3", 3)},
    TPduReadCase{"HugeCount", FromHex("F7 8F 8F 8F 8F 8F 8F 0F 01 01"), 0, 0,
                 PduError("Wrong encoding in pdu at byte index 10", 10)},
    TPduReadCase{"ElementFails", FromHex("72 02 41 45"), 0, 0,
                 Plain("\"T_ProbeOctets\" illegal TLField")},
};

TEST(SequenceOfPduRead, ReadsTheCountAndThatManyElements) {
  for (const TPduReadCase& c : PduReadCases) {
    SCOPED_TRACE(c.Name);
    ExpectReadsTheCountAndThatManyElements(c);
  }
}

TEST(SequenceOfPdu, ElementsAreReadInOrder) {
  // The first element is 03 01 02, length three including its own TL byte, the second is the lone
  // 01, and 99 belongs to whatever follows the list.
  const std::string bytes = FromHex("72 03 01 02 01 99");
  TStringWrapper reader(bytes);
  auto list = TProbeList::CreateFromPduStr(xml_ListOf_OctetString, reader);
  ASSERT_EQ(list->Elements.size(), 2u);
  EXPECT_EQ(ToHex((*list)[0].Value), "01 02");
  EXPECT_EQ((*list)[1].Value, "");
  // Reading stops at the count, not at the end of the bytes.
  EXPECT_EQ(reader.RemainingBytes(), 1);
}

TEST(SequenceOfPdu, TwoOctetStringsAreWrittenAfterTheirCount) {
  auto list = ListOf(2);
  // Only the first element gets a value; the second stays empty and is written as 01.
  static_cast<TProbeOctets&>(*list->Elements[0]).Value = FromHex("01 02");
  EXPECT_EQ(ToHex(PduOf(*list)), "72 03 01 02 01");
}

// The writer uses the fewest TL bytes that hold the count, four bits in each. 15 fits into 7F; 16
// is hex 10 and needs F1 00; 4095 is hex FFF and becomes FF 8F 0F. The rows sit on both sides of
// the steps at 16, 256 and 4096, and end with the largest count that can be written.
TEST(SequenceOfPdu, TLFieldGrowsWithTheCount) {
  struct {
    std::size_t Count;
    const char* TL;
  } const cases[] = {{0, "70"},
                     {1, "71"},
                     {15, "7F"},
                     {16, "F1 00"},
                     {255, "FF 0F"},
                     {256, "F1 80 00"},
                     {4095, "FF 8F 0F"},
                     {4096, "F1 80 80 00"},
                     {65535, "FF 8F 8F 0F"}};
  for (const auto& c : cases) {
    auto list = ListOf(c.Count);
    const std::string pdu = PduOf(*list);
    const std::string tl = FromHex(c.TL);
    // An ASSERT, because the substr calls below need at least the TL bytes to be there.
    ASSERT_EQ(pdu.size(), tl.size() + c.Count) << "count " << c.Count;
    EXPECT_EQ(ToHex(pdu.substr(0, tl.size())), c.TL) << "count " << c.Count;
    EXPECT_EQ(pdu.substr(tl.size()), Empties(c.Count)) << "count " << c.Count;

    // Reading the result back ties the writer to the reader: all elements return and no byte is
    // left over.
    TStringWrapper reader(pdu);
    auto back = TProbeList::CreateFromPduStr(xml_ListOf_OctetString, reader);
    EXPECT_EQ(back->Elements.size(), c.Count);
    EXPECT_EQ(reader.RemainingBytes(), 0);
  }
}

TEST(SequenceOfPdu, 65536ElementsAreRefusedAndNothingIsWritten) {
  // One more than the largest count that the test above writes.
  auto list = ListOf(65536);
  TPduWrapper pdu;
  // A byte already in the buffer shows that a refused list leaves earlier output alone and adds no
  // partial TL field or elements.
  pdu.AppendByte(0xAA);
  EXPECT_EQ(OutcomeOf([&] { list->ToPdu(pdu); }),
            Plain("\"T_ProbeList\" encoding of string of length 65536 not implemented"));
  EXPECT_EQ(ToHex(pdu.AsString()), "AA");
}

// --- XML form ---------------------------------------------------------------

struct TXmlReadCase {
  const char* Name;
  const char* Xml;
  TOutcome Outcome;
  // Compared only when the read succeeds; failing rows put 0 here.
  std::size_t Count;
};

// One case of the table; a fatal failure ends this case only.
void ExpectReadsStartTagElementsAndStopTag(const TXmlReadCase& c) {
  TXmlSnippet xml(std::string(c.Xml) + "<ServerId Value=\"\" />");
  std::unique_ptr<TProbeList> list;
  EXPECT_EQ(
      OutcomeOf([&] { list = TProbeList::CreateFromXml(xml_ListOf_OctetString, xml.Parser); }),
      c.Outcome);
  if (c.Outcome.Kind != TOutcome::okNone) return;
  EXPECT_EQ(list->Elements.size(), c.Count);
  for (const auto& e : list->Elements) EXPECT_EQ(e->XMLId, xml_OctetString);
  EXPECT_TRUE(xml.Parser.IsStartTag(xmlServerId)) << "the reader moves past the stop tag";
}

#define ELEM R"(<_OctetString Value="\a" />)"
#define OPEN(qty) "<_ListOf_OctetString Qty=\"" qty "\" >"
#define CLOSE "</_ListOf_OctetString>"

const TXmlReadCase XmlReadCases[] = {
    TXmlReadCase{"Two", OPEN("2") ELEM ELEM CLOSE, NoFailure(), 2},
    TXmlReadCase{"Empty", OPEN("0") CLOSE, NoFailure(), 0},
    TXmlReadCase{"CommentsBetween", OPEN("2") "<!-- x -->" ELEM "// y\n" ELEM "(* z *)" CLOSE,
                 NoFailure(), 2},
    TXmlReadCase{"NamesInOtherCase",
                 R"(<_listof_octetstring qty="1"><_OCTETSTRING value="\a"/></_ListOf_OCTETString>)",
                 NoFailure(), 1},
    TXmlReadCase{"HexQty", OPEN("0x2") ELEM ELEM CLOSE, NoFailure(), 2},
    TXmlReadCase{"QtyLow32BitsCount", OPEN("4294967298") ELEM ELEM CLOSE, NoFailure(), 2},
    TXmlReadCase{"QtyLow32BitsZero", OPEN("0x100000000") CLOSE, NoFailure(), 0},
    // A start tag closed with a slash is still a start tag.
    TXmlReadCase{"SlashedStartTag", R"(<_ListOf_OctetString Qty="1" />)" ELEM CLOSE, NoFailure(),
                 1},
    // ... so the start tags after it are taken as its elements.
    TXmlReadCase{"SlashedStartTagReadsOn", R"(<_ListOf_OctetString Qty="0" />)",
                 Plain("Start tag \"_OctetString\" expected"), 0},
    TXmlReadCase{"FewerThanQty", OPEN("3") ELEM ELEM CLOSE, Plain("ExpectedQty=3, ActualQty=2"), 0},
    TXmlReadCase{"MoreThanQty", OPEN("1") ELEM ELEM CLOSE, Plain("ExpectedQty=1, ActualQty=2"), 0},
    TXmlReadCase{"NegativeQty", OPEN("-1") CLOSE, Plain("ExpectedQty=-1, ActualQty=0"), 0},
    TXmlReadCase{"QtyBit31", OPEN("0x80000000") CLOSE,
                 Plain("ExpectedQty=-2147483648, ActualQty=0"), 0},
    TXmlReadCase{"TextBetween", OPEN("2") ELEM "junk" ELEM CLOSE, Plain("UnexpectedKeyword"), 0},
    TXmlReadCase{"MalformedTag", OPEN("1") "< _OctetString />" CLOSE, Plain("UnexpectedKeyword"),
                 0},
    TXmlReadCase{"CountBeforeStopTag", OPEN("1") "</ServerId>", Plain("ExpectedQty=1, ActualQty=0"),
                 0},
    TXmlReadCase{"WrongStopTag", OPEN("1") ELEM "</ServerId>",
                 Plain("Stop tag \"_ListOf_OctetString\" expected"), 0},
    TXmlReadCase{"OtherElement", OPEN("1") R"(<ServerId Value="\a" />)" CLOSE,
                 Plain("Start tag \"_OctetString\" expected"), 0},
    TXmlReadCase{"ElementFails", OPEN("1") R"(<_OctetString Value="junk" />)" CLOSE,
                 Plain("Unexpected attribute value"), 0},
    TXmlReadCase{"NotOnTheList", R"(<ServerId Qty="0" >)" CLOSE,
                 Plain("Start tag \"_ListOf_OctetString\" expected"), 0},
    TXmlReadCase{"NoQty", "<_ListOf_OctetString>" CLOSE, Plain("\"Qty\" numeric value expected"),
                 0},
    TXmlReadCase{"ValueInsteadOfQty", R"(<_ListOf_OctetString Value="0">)" CLOSE,
                 Plain("\"Qty\" numeric value expected"), 0},
    TXmlReadCase{"AnyQtyDoesNotReadBack", OPEN("ANY_QTY") CLOSE,
                 Plain("'A' is not a valid integer value"), 0},
};

TEST(SequenceOfXmlRead, ReadsStartTagElementsAndStopTag) {
  for (const TXmlReadCase& c : XmlReadCases) {
    SCOPED_TRACE(c.Name);
    ExpectReadsStartTagElementsAndStopTag(c);
  }
}

#undef ELEM
#undef OPEN
#undef CLOSE

// Here nothing follows the tag, so the element loop ends with 0 elements, which agrees with Qty,
// and the error comes from the stop tag instead.
TEST(SequenceOfXml, ASlashedStartTagStillNeedsItsStopTag) {
  TXmlSnippet xml(R"(<_ListOf_OctetString Qty="0" />)");
  EXPECT_EQ(OutcomeOf([&] { TProbeList::CreateFromXml(xml_ListOf_OctetString, xml.Parser); }),
            Plain("Stop tag \"_ListOf_OctetString\" expected"));
}

// The quantity line has blanks around its equals sign and before the bracket, unlike the value
// lines. The elements show both value forms: "a" is written as text after a backslash, the bytes
// 01 02 as hex after 0x.
TEST(SequenceOfXml, WritesCountedStartTagElementsOneLevelDeeperAndStopTag) {
  auto list = ListOf(2);
  static_cast<TProbeOctets&>(*list->Elements[0]).Value = "a";
  static_cast<TProbeOctets&>(*list->Elements[1]).Value = FromHex("01 02");
  EXPECT_EQ(XmlOf(*list, 1),
            "  <_ListOf_OctetString Qty = \"2\" >\r\n"
            "    <_OctetString Value=\"\\a\" />\r\n"
            "    <_OctetString Value=\"0x0102\" />\r\n"
            "  </_ListOf_OctetString>\r\n");
}

TEST(SequenceOfXml, EmptyListIsItsTwoTagLines) {
  auto list = ListOf(0);
  EXPECT_EQ(XmlOf(*list),
            "<_ListOf_OctetString Qty = \"0\" >\r\n"
            "</_ListOf_OctetString>\r\n");
  // The text just written, blanks around the equals sign included, is accepted by the reader.
  TXmlSnippet xml(XmlOf(*list));
  EXPECT_TRUE(TProbeList::CreateFromXml(xml_ListOf_OctetString, xml.Parser)->Elements.empty());
}

// The flag replaces the number but not the elements, which are still written. Such text is for
// output only, since the reader wants an integer in Qty.
TEST(SequenceOfXml, ForceAnyQtyWritesAnyQty) {
  auto list = ListOf(1, "a");
  list->ForceAnyQty = true;
  EXPECT_EQ(XmlOf(*list),
            "<_ListOf_OctetString Qty = \"ANY_QTY\" >\r\n"
            "  <_OctetString Value=\"\\a\" />\r\n"
            "</_ListOf_OctetString>\r\n");
}

TEST(SequenceOfXml, AnElementsUnfinishedLineIsEnded) {
  auto list = ListOf(1, "a");
  list->Elements.push_back(TOpenLine::Create(xmlNull));
  // Two in a row cover both places where a line end is needed: before another element and before
  // the closing tag.
  list->Elements.push_back(TOpenLine::Create(xmlNull));
  EXPECT_EQ(XmlOf(*list),
            "<_ListOf_OctetString Qty = \"3\" >\r\n"
            "  <_OctetString Value=\"\\a\" />\r\n"
            "  <Null />\r\n"
            "  <Null />\r\n"
            "</_ListOf_OctetString>\r\n");
}

TEST(SequenceOfXml, WrittenListReadsBack) {
  auto list = ListOf(3, "xy");
  // Printable text and bytes with a zero mix both value forms in one list. The comparison below
  // goes through hex so that a mismatch stays readable.
  static_cast<TProbeOctets&>(*list->Elements[1]).Value = FromHex("00 FF");
  TXmlSnippet xml(XmlOf(*list));
  auto back = TProbeList::CreateFromXml(xml_ListOf_OctetString, xml.Parser);
  ASSERT_EQ(back->Elements.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(ToHex((*back)[i].Value), ToHex((*list)[i].Value)) << i;
  EXPECT_EQ(xml.Parser.Token(), xtEndOfBuffer);
}

// --- Elements that are choices ------------------------------------------------

TEST(SequenceOfChoices, TheClassHandleTellsChoicesApart) {
  EXPECT_TRUE(ClassOf<TProbeChoice>.IsChoice);
  EXPECT_FALSE(ClassOf<TProbeOctets>.IsChoice);
  EXPECT_FALSE(ClassOf<TProbeList>.IsChoice);
  EXPECT_STREQ(ClassOf<TProbeChoice>.Name, "T_ProbeChoice");
  auto c = TProbeChoice::Create(xmlSMLValue);
  EXPECT_EQ(c->Tag, 0);
  EXPECT_EQ(c->Value, nullptr);
  EXPECT_EQ(c->XMLId, xmlSMLValue);
}

// The list hands xmlIgnore to the element's CreateFromXml, which then skips both wrapper asserts
// and goes straight to OctetStringValue.
TEST(SequenceOfChoices, ChoicesAreReadFromXmlWithoutTheirWrapper) {
  TXmlSnippet xml(
      R"(<ValueList Qty="2" ><OctetStringValue Value="\a" /><OctetStringValue Value="\b" /></ValueList>)");
  auto list = TProbeChoiceList::CreateFromXml(xmlValueList, xml.Parser);
  ASSERT_EQ(list->Elements.size(), 2u);
  EXPECT_EQ(list->Elements[0]->XMLId, xmlIgnore);
  EXPECT_EQ(list->Elements[1]->XMLId, xmlIgnore);
  // The index gives the choice, and its Value is the octet string inside.
  EXPECT_EQ(static_cast<TProbeOctets&>(*(*list)[1].Value).Value, "b");
  EXPECT_EQ(xml.Parser.Token(), xtEndOfBuffer);
}

// Under xmlIgnore the choice does not look for SMLValue, so its alternative meets that tag and
// reports the name it expected itself.
TEST(SequenceOfChoices, AWrappedChoiceIsNotAnElementOfTheList) {
  TXmlSnippet xml(
      R"(<ValueList Qty="1" ><SMLValue><OctetStringValue Value="\a" /></SMLValue></ValueList>)");
  EXPECT_EQ(OutcomeOf([&] { TProbeChoiceList::CreateFromXml(xmlValueList, xml.Parser); }),
            Plain("Start tag \"OctetStringValue\" expected"));
}

TEST(SequenceOfChoices, ChoicesReadFromThePduAreWrittenWithoutTheirWrapper) {
  // Two elements, 02 61 and 02 62: the octet strings "a" and "b", with no byte for the choice
  // around them.
  const std::string bytes = FromHex("72 02 61 02 62");
  TStringWrapper reader(bytes);
  auto list = TProbeChoiceList::CreateFromPduStr(xmlValueList, reader);
  ASSERT_EQ(list->Elements.size(), 2u);
  // Reading a PDU keeps the list's element identifier. Written on its own in this state, the
  // choice would be wrapped in SMLValue.
  EXPECT_EQ(list->Elements[0]->XMLId, xmlSMLValue);
  EXPECT_EQ(XmlOf(*list),
            "<ValueList Qty = \"2\" >\r\n"
            "  <OctetStringValue Value=\"\\a\" />\r\n"
            "  <OctetStringValue Value=\"\\b\" />\r\n"
            "</ValueList>\r\n");
  EXPECT_EQ(list->Elements[0]->XMLId, xmlIgnore) << "writing leaves the choice under xmlIgnore";
  EXPECT_EQ(list->Elements[1]->XMLId, xmlIgnore);
  // The changed identifier has no effect on the PDU, which comes out equal to the bytes read.
  EXPECT_EQ(ToHex(PduOf(*list)), "72 02 61 02 62");

  // This second writing starts with the choices already under xmlIgnore and still gives text that
  // reads back.
  TXmlSnippet xml(XmlOf(*list));
  auto back = TProbeChoiceList::CreateFromXml(xmlValueList, xml.Parser);
  ASSERT_EQ(back->Elements.size(), 2u);
  EXPECT_EQ(static_cast<TProbeOctets&>(*(*back)[0].Value).Value, "a");
}

TEST(SequenceOfChoices, OtherElementsKeepTheirIdentifierWhenWritten) {
  auto list = ListOf(1, "a");
  // Called only for its effect on the elements; the text is dropped. The switch to xmlIgnore is
  // meant for choices alone, so the octet string must come out unchanged.
  XmlOf(*list);
  EXPECT_EQ(list->Elements[0]->XMLId, xml_OctetString);
}

}  // namespace
