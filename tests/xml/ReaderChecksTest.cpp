/*
 * Checks the parser methods that demand a certain tag or attribute and raise when it is not there.
 * The tables give a text, the number of Next calls that lead to the token under test, and the
 * expected value or error text. Each table-driven check of a tag or attribute value also compares
 * the parser state, since a failing check has to leave the reader where it was. The last two tests
 * combine the checks in the order in which an element and its children are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "XmlTestSupport.h"
#include "xml/XMLParser.h"

using xmltest::ErrorText;
using xmltest::Narrow;
using xmltest::TReaderOver;

namespace {

// ErrorText returns this text when nothing was raised, so passing and failing rows can share one
// column and one comparison.
constexpr const char* kPass = "<no error>";

// The reader's position and token, as a failing check must leave them.
void ExpectSameState(const TXMLParserState& a, const TXMLParserState& b) {
  // Only the fields listed here are compared, so a new field of TXMLParserState has to be added by
  // hand to be covered.
  EXPECT_EQ(a.FToken, b.FToken);
  EXPECT_EQ(a.FNextIdx, b.FNextIdx);
  EXPECT_EQ(a.FLineNr, b.FLineNr);
  EXPECT_EQ(a.FTokenIdx, b.FTokenIdx);
  EXPECT_EQ(a.FTagIdentifier, b.FTagIdentifier);
  EXPECT_EQ(a.FAttributeId, b.FAttributeId);
  EXPECT_EQ(a.FAttribValue, b.FAttribValue);
  EXPECT_EQ(a.FHasAttribute, b.FHasAttribute);
  EXPECT_EQ(a.FFullElement, b.FFullElement);
}

// A check on the first token of a text (after the given number of Nexts),
// and the text it raises.
struct TCheckCase {
  std::u16string Text;
  int Nexts;
  const char* Expected;
};

// Selects the method that RunCheck calls. The two AndNext kinds read one more token when they
// pass; the other two leave the reader in place in either case.
enum TCheck { ckStart, ckStartAndNext, ckStop, ckStopAndNext };

// Walks to the token, runs one check and compares its error text. It then decides from the outcome
// which state to expect: the old one after a failure or a plain check, the state one token further
// after an AndNext check that passed.
void RunCheck(TCheck check, TXMLId k, const TCheckCase& c) {
  SCOPED_TRACE(Narrow(c.Text));
  TReaderOver r(c.Text);
  TXMLParser& p = r.Start();
  for (int i = 0; i < c.Nexts; ++i) p.Next();
  // Held by value, so it keeps the state from before the check whatever the check does to the
  // parser.
  const TXMLParserState before = p.State();
  const std::string got = ErrorText([&] {
    switch (check) {
      case ckStart:
        p.XMLAssertStartTag(k);
        break;
      case ckStartAndNext:
        p.XMLAssertStartTagAndNext(k);
        break;
      case ckStop:
        p.XMLAssertStopTag(k);
        break;
      case ckStopAndNext:
        p.XMLAssertStopTagAndNext(k);
        break;
    }
  });
  EXPECT_EQ(got, c.Expected);
  if (got != kPass || check == ckStart || check == ckStop) {
    ExpectSameState(p.State(), before);
  } else {
    // Passed and moved on: the next token has been read.
    TReaderOver again(c.Text);
    TXMLParser& q = again.Start();
    // The bound is inclusive on purpose: it makes one Next more than the walk above, standing for
    // the one that the AndNext check made itself. A row with Nexts 1 therefore takes two steps
    // here.
    for (int i = 0; i <= c.Nexts; ++i) q.Next();
    ExpectSameState(p.State(), q.State());
  }
}

// The kind of token is tested before its name is looked up. "</Foo>" is no start tag and gives the
// plain message, while "<Foo/>" gets as far as the lookup and raises the unknown name. "<GroupNo/
// >" and the tag with two attributes are malformed and read as xtUnknown, so they fail although
// the name is right. The last plain GroupNo row has moved on to the end of the text.
const TCheckCase StartTagCases[] = {
    {u"<GroupNo Value=\"5\"/><X>", 0, kPass},
    {u"<GroupNo>", 0, kPass},
    {u"<groupno />", 0, kPass},
    {u"<GROUPNO Value=\"1\">", 0, kPass},
    {u"<A>\n<GroupNo/>", 1, kPass},
    {u"</GroupNo>", 0, "Start tag \"GroupNo\" expected"},
    {u"<TransactionId/>", 0, "Start tag \"GroupNo\" expected"},
    {u"<Led/>", 0, "Start tag \"GroupNo\" expected"},
    {u"GroupNo", 0, "Start tag \"GroupNo\" expected"},
    {u"<GroupNo/ >", 0, "Start tag \"GroupNo\" expected"},
    {u"<GroupNo Value=\"1\" Qty=\"2\"/>", 0, "Start tag \"GroupNo\" expected"},
    {u"", 0, "Start tag \"GroupNo\" expected"},
    {u"<GroupNo/>", 1, "Start tag \"GroupNo\" expected"},
    {u"</Foo>", 0, "Start tag \"GroupNo\" expected"},
    {u"<Foo/>", 0, "'Foo' unknown identifier"},
    {u"<GroupNumber>", 0, "'GroupNumber' unknown identifier"},
};

TEST(ReaderChecks, AssertStartTag) {
  for (const auto& c : StartTagCases) RunCheck(ckStart, xmlGroupNo, c);
}

TEST(ReaderChecks, AssertStartTagAndNextMovesOnlyAfterSuccess) {
  // In the first row the step leads to <X>, a name outside the vocabulary. That raises nothing,
  // because reading a tag does not look its name up.
  for (const auto& c : StartTagCases) RunCheck(ckStartAndNext, xmlGroupNo, c);
}

// The mirror image of the start tag rows: here "<Foo>" fails on its kind and "</Foo>" on its name.
// A stop tag may carry an attribute and a closing slash and still passes, and its name matches in
// any case.
const TCheckCase StopTagCases[] = {
    {u"</GroupNo>", 0, kPass},
    {u"</groupno Value=\"1\" />\n<X>", 0, kPass},
    {u"<GroupNo/></GROUPNO>", 1, kPass},
    {u"<GroupNo>", 0, "Stop tag \"GroupNo\" expected"},
    {u"<GroupNo/>", 0, "Stop tag \"GroupNo\" expected"},
    {u"</TransactionId>", 0, "Stop tag \"GroupNo\" expected"},
    {u"GroupNo", 0, "Stop tag \"GroupNo\" expected"},
    {u"", 0, "Stop tag \"GroupNo\" expected"},
    {u"<Foo>", 0, "Stop tag \"GroupNo\" expected"},
    {u"</Foo>", 0, "'Foo' unknown identifier"},
};

TEST(ReaderChecks, AssertStopTag) {
  for (const auto& c : StopTagCases) RunCheck(ckStop, xmlGroupNo, c);
}

TEST(ReaderChecks, AssertStopTagAndNextMovesOnlyAfterSuccess) {
  for (const auto& c : StopTagCases) RunCheck(ckStopAndNext, xmlGroupNo, c);
}

// The message uses the tag text of the expected member, not the spelling in the input:
// "<EndOfSMLMessage/>" is reported as "EndOfSMlMessage". Names are compared whole, so Value_pA is
// not taken for Value, nor _ListOf_SML_Tree for _SML_Tree.
TEST(ReaderChecks, MessagesNameTheExpectedMember) {
  struct {
    std::u16string text;
    TXMLId k;
    const char* start;
    const char* stop;
  } const cases[] = {
      {u"<_SML_PublicOpenReq>", xmlOpenRequest, "Start tag \"OpenRequest\" expected",
       "Stop tag \"OpenRequest\" expected"},
      {u"<EndOfSMLMessage/>", xmlEndOfSMlMessage, kPass, "Stop tag \"EndOfSMlMessage\" expected"},
      {u"<Value_pA/>", xmlValue, "Start tag \"Value\" expected", "Stop tag \"Value\" expected"},
      {u"</_ListOf_SML_Tree>", xml_SML_Tree, "Start tag \"_SML_Tree\" expected",
       "Stop tag \"_SML_Tree\" expected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    TReaderOver r(c.text);
    TXMLParser& p = r.Start();
    // Neither check moves the reader, so both can be run on the same token.
    EXPECT_EQ(ErrorText([&] { p.XMLAssertStartTag(c.k); }), c.start);
    EXPECT_EQ(ErrorText([&] { p.XMLAssertStopTag(c.k); }), c.stop);
  }
}

TEST(ReaderChecks, XMLStartTagReturnsTheMember) {
  struct {
    std::u16string text;
    const char* result;  // the member's tag text or the error
  } const cases[] = {
      {u"<crc16 Value=\"0\"/>", "CRC16"},  {u"<_sml_message>", "_SML_Message"},
      {u"</CRC16>", "Start tag expected"}, {u"word", "Start tag expected"},
      {u"", "Start tag expected"},         {u"<Foo>", "'Foo' unknown identifier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    TReaderOver r(c.text);
    TXMLParser& p = r.Start();
    std::string got = ErrorText([&] { p.XMLStartTag(); });
    // The first call raised nothing and did not move the reader, so a second one gives the member.
    // It is turned into its tag text so that the result column can hold either a name or an error.
    if (got == kPass) got = XMLIdToStr[p.XMLStartTag()];
    EXPECT_EQ(got, c.result);
  }
}

struct TAttributeCase {
  std::u16string Text;
  int Nexts;
  TXMLId Attribute;
  const char* Result;  // the value, or the error
};

// Values come back as written, with entities and backslashes left undecoded. An attribute counts
// only on a well-formed start tag: the one on "</A Value=\"1\">" is refused, and so is the
// unfinished one in "<A Value>". In the row with <B/> the reader still holds the value of the tag
// before, but B has no attribute of its own and the call must raise.
const TAttributeCase AttributeCases[] = {
    {u"<A Value=\"abc\"/>", 0, xmlValue, "abc"},
    {u"<A Value=\"\"/>", 0, xmlValue, ""},
    {u"<A vALUE = \"x y\" >", 0, xmlValue, "x y"},
    {u"<A Value=\"a&amp;b&#65;&quot;\"/>", 0, xmlValue, "a&amp;b&#65;&quot;"},
    {u"<A Value=\"\\41\"/>", 0, xmlValue, "\\41"},
    {u"<A Qty=\"3\" >", 0, xmlQty, "3"},
    {u"<A/>", 0, xmlValue, "\"Value\" expected"},
    {u"<A Value=\"1\"/><B/>", 1, xmlValue, "\"Value\" expected"},
    {u"<A Qty=\"1\"/>", 0, xmlValue, "\"Value\" expected"},
    {u"<A Value=\"1\"/>", 0, xmlQty, "\"Qty\" expected"},
    {u"</A Value=\"1\">", 0, xmlValue, "\"Value\" expected"},
    {u"<A Value>", 0, xmlValue, "\"Value\" expected"},
    {u"<A Value=\"1\"/>", 1, xmlValue, "\"Value\" expected"},
};

TEST(ReaderChecks, XMLGetAttributeValue) {
  for (const auto& c : AttributeCases) {
    SCOPED_TRACE(Narrow(c.Text));
    TReaderOver r(c.Text);
    TXMLParser& p = r.Start();
    for (int i = 0; i < c.Nexts; ++i) p.Next();
    const TXMLParserState before = p.State();
    std::string got = ErrorText([&] { p.XMLGetAttributeValue(c.Attribute); });
    if (got == kPass) got = Narrow(p.XMLGetAttributeValue(c.Attribute));
    EXPECT_EQ(got, c.Result);
    // The state has to be unchanged after success as well as after an error, since the caller
    // makes the step to the next token itself.
    ExpectSameState(p.State(), before);
  }
}

// Two kinds of error can come out. A missing or different attribute gives the "numeric value
// expected" text, while an attribute that is there but does not convert gives the conversion's own
// message with the kept text, such as '$' for "0xg".
TEST(ReaderChecks, XMLGetNumericAttributeValue) {
  struct {
    std::u16string text;
    int nexts;
    TXMLId attribute;
    int64_t value;
    // nullptr means that the call must succeed and return value; in the other rows value is not
    // compared.
    const char* error;
  } const cases[] = {
      {u"<A Value=\"12\"/>", 0, xmlValue, 12, nullptr},
      {u"<A Value=\"0x1f\"/>", 0, xmlValue, 31, nullptr},
      {u"<A Value=\"-5 kWh\"/>", 0, xmlValue, -5, nullptr},
      {u"<A Qty=\"65535\" >", 0, xmlQty, 65535, nullptr},
      {u"<A/>", 0, xmlValue, 0, "\"Value\" numeric value expected"},
      {u"<A Value=\"1\"/><B/>", 1, xmlValue, 0, "\"Value\" numeric value expected"},
      {u"<A Qty=\"5\">", 0, xmlValue, 0, "\"Value\" numeric value expected"},
      {u"<A Value=\"5\">", 0, xmlQty, 0, "\"Qty\" numeric value expected"},
      {u"</A Value=\"5\">", 0, xmlValue, 0, "\"Value\" numeric value expected"},
      {u"<A Value=\"ten\"/>", 0, xmlValue, 0, "'' is not a valid integer value"},
      {u"<A Value=\"\"/>", 0, xmlValue, 0, "'' is not a valid integer value"},
      {u"<A Value=\"0xg\"/>", 0, xmlValue, 0, "'$' is not a valid integer value"},
      {u"<A Qty=\"ANY_QTY\"/>", 0, xmlQty, 0, "'A' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    TReaderOver r(c.text);
    TXMLParser& p = r.Start();
    for (int i = 0; i < c.nexts; ++i) p.Next();
    const TXMLParserState before = p.State();
    if (c.error) {
      EXPECT_EQ(ErrorText([&] { p.XMLGetNumericAttributeValue(c.attribute); }), c.error);
    } else {
      EXPECT_EQ(p.XMLGetNumericAttributeValue(c.attribute), c.value);
    }
    ExpectSameState(p.State(), before);
  }
}

TEST(ReaderChecks, RaisingHelpers) {
  TReaderOver r(u"<GroupNo Value=\"1\"/>");
  TXMLParser& p = r.Start();
  const TXMLParserState before = p.State();
  EXPECT_EQ(ErrorText([&] { p.UnexpectedKeyword(xml_SML_Tree); }),
            "Unexpected keyword \"_SML_Tree\"");
  EXPECT_EQ(ErrorText([&] { p.UnexpectedKeyword(xmlNull); }), "Unexpected keyword \"Null\"");
  // The text is raised as it is, not used as a format.
  EXPECT_EQ(ErrorText([&] { p.NotImplemented("100% %s \"done\""); }), "100% %s \"done\"");
  EXPECT_EQ(ErrorText([&] { p.NotImplemented(""); }), "");
  // Called on the class without a reader, so its text cannot depend on a position.
  EXPECT_EQ(ErrorText([&] { TXMLParser::RaiseLexError("%d"); }), "%d");
  EXPECT_EQ(ErrorText([&] { p.IllegalAttributeValue("x"); }), kPass);
  // One comparison covers all the calls above: raising from a helper must not move the reader.
  ExpectSameState(p.State(), before);
}

// How the element classes use the checks: a value element is read from its
// start tag alone, a structure demands its stop tag.
TEST(ReadingPatterns, StopTagOfValueElementIsLeftForTheParent) {
  TReaderOver r(
      u"<_SML_Message>\r\n<GroupNo Value=\"5\"></GroupNo>\r\n<AbortOnError Value=\"0\"/>");
  TXMLParser& p = r.Start();
  p.XMLAssertStartTagAndNext(xml_SML_Message);
  p.XMLAssertStartTag(xmlGroupNo);
  EXPECT_EQ(p.XMLGetNumericAttributeValue(xmlValue), 5);
  // This step reads </GroupNo>. It is neither the start tag of AbortOnError nor the stop tag of
  // the message, so both checks below fail, and the position recorded next must survive them.
  p.Next();
  const int32_t after = p.NextIdx();
  EXPECT_EQ(ErrorText([&] { p.XMLAssertStartTag(xmlAbortOnError); }),
            "Start tag \"AbortOnError\" expected");
  EXPECT_EQ(ErrorText([&] { p.XMLAssertStopTagAndNext(xml_SML_Message); }),
            "Stop tag \"_SML_Message\" expected");
  EXPECT_EQ(p.NextIdx(), after);
}

// A closing slash is no substitute for a stop tag. The check passes the start tag and steps to the
// end of the text, at 17: 15 code units for the tag and 2 for the line break skipped after it. The
// demand for the stop tag then fails there without moving.
TEST(ReadingPatterns, EmptyElementStructureStillDemandsItsStopTag) {
  TReaderOver r(u"<_SML_Message/>\r\n");
  TXMLParser& p = r.Start();
  p.XMLAssertStartTagAndNext(xml_SML_Message);
  ASSERT_EQ(p.Token(), xtEndOfBuffer);
  EXPECT_EQ(ErrorText([&] { p.XMLAssertStopTagAndNext(xml_SML_Message); }),
            "Stop tag \"_SML_Message\" expected");
  EXPECT_EQ(p.NextIdx(), 17);
}

}  // namespace
