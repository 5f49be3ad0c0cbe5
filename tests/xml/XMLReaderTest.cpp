#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XmlTestSupport.h"
#include "xml/XMLParser.h"

using namespace std::string_literals;
using xmltest::ErrorText;
using xmltest::Narrow;
using xmltest::TReaderOver;

namespace {

// What the reader holds after one step; -1 in a flag means "not checked".
struct TStep {
  TXMLToken Token;
  // Index of the first code unit not yet read, counted from 0: after "<A>" it is 3.
  int32_t NextIdx;
  int32_t LineNr;
  // nullptr leaves the name unchecked. It is compared as written, without a lookup, so the rows
  // can use short names such as A that are not in the vocabulary.
  const char16_t* Tag = nullptr;
  int Full = -1;
  int Attr = -1;
};

struct TWalkCase {
  const char* Name;
  // Rows with an embedded NUL use the s suffix, which keeps the full length of the literal.
  // Without it the string would already end at the NUL, and the reader's own stop would not be
  // tested.
  std::u16string Text;
  std::vector<TStep> Steps;  // after SetText, then after each Next
};

// On text that starts no tag the reader reports xtUnknown and stays put, so a loop that waits only
// for xtEndOfBuffer would not end on "abc". After a broken tag it goes on from where it stopped:
// "< A>" gives 1, then 2 once the blank is skipped, then 2 again. Comments do not nest: in "(* (*
// *) *)<A>" the first "*)" closes, and the reader stops at the star at index 9. Markup ends at its
// first ">", so "<!-- a > b -->" leaves it at the b, also index 9.
const TWalkCase WalkCases[] = {
    // Nothing but the end.
    {"Empty", u"", {{xtEndOfBuffer, 0, 0}, {xtEndOfBuffer, 0, 0}}},
    {"BlanksCommentsAndMarkupOnly",
     u" \t\r\n// line\n(* block\n *)<!-- d\n --><?pi ?>\r\n",
     {{xtEndOfBuffer, 44, 5}, {xtEndOfBuffer, 44, 5}}},
    {"LineCommentToTheEnd", u"//abc", {{xtEndOfBuffer, 5, 0}, {xtEndOfBuffer, 5, 0}}},
    {"UnterminatedBlockComment", u"(* abc\n<A>", {{xtEndOfBuffer, 10, 1}}},
    // Block comments.
    {"ShortestBlockComment", u"(*)<A>", {{xtStartTag, 6, 0, u"A"}}},
    {"BlockCommentOfTwoStars", u"(**)<A>", {{xtStartTag, 7, 0, u"A"}}},
    {"StarAndLineFeedsClose", u"(*\n\n)<A>", {{xtStartTag, 8, 2, u"A"}}},
    {"StarCarriageReturnLineFeedDoesNotClose", u"(*\r\n)<A>", {{xtEndOfBuffer, 8, 1}}},
    {"StarBlankDoesNotClose", u"(* * )<A>", {{xtEndOfBuffer, 9, 0}}},
    {"CommentsDoNotNest", u"(* (* *) *)<A>", {{xtUnknown, 9, 0}, {xtUnknown, 9, 0}}},
    {"CommentsBetweenTags",
     u"<A>// x <B>\n(* <C> *)<D/>",
     {{xtStartTag, 3, 0, u"A"}, {xtStartTag, 25, 1, u"D", 1}}},
    // No readable tag: xtUnknown without moving.
    {"Word", u"abc<A>", {{xtUnknown, 0, 0}, {xtUnknown, 0, 0}}},
    {"WordAfterBlanks", u" \n abc", {{xtUnknown, 3, 1}, {xtUnknown, 3, 1}}},
    {"SingleSlash", u"/<A>", {{xtUnknown, 0, 0}, {xtUnknown, 0, 0}}},
    {"ParenthesisWithoutStar", u"(<A>", {{xtUnknown, 0, 0}}},
    {"StrayGreaterThan", u"><A>", {{xtUnknown, 0, 0}}},
    {"LessThanLast", u"<", {{xtUnknown, 1, 0, nullptr, 0, 0}, {xtEndOfBuffer, 1, 0}}},
    {"LessThanBlank", u"< A>", {{xtUnknown, 1, 0}, {xtUnknown, 2, 0}, {xtUnknown, 2, 0}}},
    {"SlashBlank", u"</ A>", {{xtUnknown, 2, 0}}},
    {"DigitStartsNoName", u"<1A>", {{xtUnknown, 1, 0}}},
    {"TagNotClosed", u"<A", {{xtUnknown, 2, 0}, {xtEndOfBuffer, 2, 0}}},
    {"CommentNotReadInsideTag", u"<A (* c *)>", {{xtUnknown, 3, 0}}},
    {"LineCommentNotReadInsideTag", u"<A // x\n>", {{xtUnknown, 4, 0, nullptr, 1, 0}}},
    {"FormFeedIsNoWhiteSpace", u"\f<A>", {{xtUnknown, 0, 0}, {xtUnknown, 0, 0}}},
    {"NoBreakSpaceIsNoWhiteSpace", u"\u00a0<A>", {{xtUnknown, 0, 0}}},
    {"NonAsciiLetterStartsNoName", u"<\u00c4>", {{xtUnknown, 1, 0}}},
    {"NonAsciiLetterEndsTheName", u"<A\u00e9>", {{xtUnknown, 2, 0, nullptr, 0, 0}}},
    {"HyphenEndsTheName", u"<A-B>", {{xtUnknown, 2, 0}}},
    {"DigitStartsNoAttributeName", u"<A 1=\"2\">", {{xtUnknown, 3, 0, nullptr, 0, 0}}},
    // Start and stop tags.
    {"StartTagLast",
     u"<A>",
     {{xtStartTag, 3, 0, u"A", 0, 0}, {xtEndOfBuffer, 3, 0}, {xtEndOfBuffer, 3, 0}}},
    {"EmptyElement", u"<A/>", {{xtStartTag, 4, 0, u"A", 1, 0}}},
    {"EmptyElementWithBlank", u"<A />", {{xtStartTag, 5, 0, u"A", 1, 0}}},
    {"BlankBetweenSlashAndGreaterThan",
     u"<A/ >",
     {{xtUnknown, 3, 0, nullptr, 1, 0}, {xtUnknown, 4, 0}}},
    {"StopTag", u"</A>", {{xtStopTag, 4, 0, u"A", 0, 0}}},
    {"StopTagWithAttributeAndSlash", u"</A Value=\"1\"/>", {{xtStopTag, 15, 0, u"A", 1, 1}}},
    {"NamesWithUnderscoreAndDigits",
     u"<_SML_Message>\r\n<Value_pA/><A1_b9>",
     {{xtStartTag, 14, 0, u"_SML_Message", 0, 0},
      {xtStartTag, 27, 1, u"Value_pA", 1, 0},
      {xtStartTag, 34, 1, u"A1_b9", 0, 0}}},
    {"WhiteSpaceInsideTagCountsLineFeeds", u"<A\r\n\t>", {{xtStartTag, 6, 1, u"A"}}},
    {"WhiteSpaceAroundAttribute", u"<A\n Value\n=\n\"1\"\n/>", {{xtStartTag, 18, 4, u"A", 1, 1}}},
    {"AttributeNameWithUnderscore", u"<A _SML_Tree=\"1\"/>", {{xtStartTag, 18, 0, u"A", 1, 1}}},
    {"StartTagAfterStartTagClearsFlags",
     u"<A Value=\"1\"/><B>",
     {{xtStartTag, 14, 0, u"A", 1, 1}, {xtStartTag, 17, 0, u"B", 0, 0}}},
    // Malformed attributes.
    {"TwoAttributes",
     u"<A Value=\"1\" Qty=\"2\">",
     {{xtUnknown, 13, 0, nullptr, 0, 1}, {xtUnknown, 13, 0}}},
    {"AttributeWithoutEquals", u"<A Value>", {{xtUnknown, 8, 0, nullptr, 0, 1}, {xtUnknown, 8, 0}}},
    {"ValueWithoutClosingQuote",
     u"<A Value=\"x\n<B>",
     {{xtUnknown, 15, 0, nullptr, 0, 1}, {xtEndOfBuffer, 15, 0}}},
    {"LineFeedInValueNotCounted", u"<A Value=\"a&amp;\nb\">\n", {{xtStartTag, 20, 0, u"A", 0, 1}}},
    {"MarkupCharactersInValue", u"<A Value=\"a>b/c\"/>", {{xtStartTag, 18, 0, u"A", 1, 1}}},
    // Markup opened by <! or <? is skipped within the same Next.
    {"DeclarationBeforeTag", u"<!DOCTYPE x><A>", {{xtStartTag, 15, 0, u"A"}}},
    {"XmlDeclarationBeforeTag",
     u"<?xml version=\"1.0\"?>\n<A/>",
     {{xtStartTag, 26, 1, u"A", 1, 0}}},
    {"MarkupBetweenTagsCountsLineFeeds",
     u"<A>\n<!--\n\n--><B/>",
     {{xtStartTag, 3, 0, u"A"}, {xtStartTag, 17, 3, u"B", 1}}},
    {"MarkupEndsAtFirstGreaterThan", u"<!-- a > b --><A>", {{xtUnknown, 9, 0}}},
    {"UnterminatedMarkup", u"<!-- no end\n<A>", {{xtEndOfBuffer, 15, 1}}},
    {"MarkupThenMarkup", u"<?a?><!b><A>", {{xtStartTag, 12, 0, u"A"}}},
    // The text ends at its first NUL.
    {"NulAfterTag", u"<A>\0<B>"s, {{xtStartTag, 3, 0, u"A"}, {xtEndOfBuffer, 3, 0}}},
    {"NulInLineComment", u"//c\0\n<B>"s, {{xtEndOfBuffer, 3, 0}}},
    {"NulInBlockComment", u"(*\0*)<B>"s, {{xtEndOfBuffer, 2, 0}}},
    {"NulInMarkup", u"<!\0><B>"s, {{xtEndOfBuffer, 2, 0}}},
    {"NulInValue", u"<A Value=\"1\0\"><B>"s, {{xtUnknown, 11, 0}, {xtEndOfBuffer, 11, 0}}},
    {"NulAfterLessThanAndSlash", u"</\0A>"s, {{xtUnknown, 2, 0}, {xtEndOfBuffer, 2, 0}}},
    {"ParenthesisLast", u"(", {{xtUnknown, 0, 0}}},
    {"SlashLast", u"/", {{xtUnknown, 0, 0}}},
    {"NulAfterName", u"<A\0>"s, {{xtUnknown, 2, 0}, {xtEndOfBuffer, 2, 0}}},
    {"NulAfterAttributeName", u"<A Value\0=\"1\">"s, {{xtUnknown, 8, 0}}},
};

TEST(ReaderWalk, TokensAndPositions) {
  for (const TWalkCase& c : WalkCases) {
    SCOPED_TRACE(c.Name);
    TReaderOver r(c.Text);
    TXMLParser& p = r.Start();
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
      if (i > 0) p.Next();
      const TStep& s = c.Steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      EXPECT_EQ(p.Token(), s.Token);
      EXPECT_EQ(p.NextIdx(), s.NextIdx);
      EXPECT_EQ(p.LineNr(), s.LineNr);
      if (s.Tag) {
        EXPECT_EQ(Narrow(p.State().FTagIdentifier), Narrow(s.Tag));
      }
      if (s.Full >= 0) {
        EXPECT_EQ(p.FullElement(), s.Full == 1);
      }
      if (s.Attr >= 0) {
        EXPECT_EQ(p.HasAttribute(), s.Attr == 1);
      }
      EXPECT_EQ(p.State().FTokenLen, 0);
    }
  }
}

// Errors of Next, and where the reader stands after them.
struct TErrorCase {
  const char* Name;
  std::u16string Text;
  const char* Message;
  // Where the reader stands after the error: right behind an unknown attribute name, or at the
  // code unit found in place of the opening quote.
  int32_t NextIdx;
  int32_t LineNr;
  int32_t TokenIdx;  // the attribute's name
  // Tells the two errors apart: false when the attribute name is unknown, true when the name was
  // found and the quote after the equals sign is missing.
  bool HasAttribute;
};

const TErrorCase ErrorCases[] = {
    {"UnknownAttributeName", u"<A Foo=\"1\">", "'Foo' unknown identifier", 6, 0, 3, false},
    {"UnknownAttributeOnLaterLine", u"<A>\n<B\nfoo_1=\"1\">", "'foo_1' unknown identifier", 12, 2,
     7, false},
    {"UnknownAttributeOfStopTag", u"</A Foo=\"1\">", "'Foo' unknown identifier", 7, 0, 4, false},
    {"UnknownAttributeNamedNotTag", u"<Foo Bar=\"1\">", "'Bar' unknown identifier", 8, 0, 5, false},
    {"AttributeNameWithPrefix", u"<A VALUEX=\"1\">", "'VALUEX' unknown identifier", 9, 0, 3, false},
    {"SingleQuotes", u"<A Value='1'>", "Double-quote expected", 9, 0, 3, true},
    {"BareWord", u"<A Value=1>", "Double-quote expected", 9, 0, 3, true},
    {"EndAfterEquals", u"<A Value=", "Double-quote expected", 9, 0, 3, true},
    {"GreaterThanAfterEquals", u"<A Value= >", "Double-quote expected", 10, 0, 3, true},
    {"QuoteOnLaterLine", u"<A Value\n=\n'1'>", "Double-quote expected", 11, 2, 3, true},
    {"AfterGoodTags", u"<A>\r\n<B Value=\"1\"/>\r\n<C Value=x/>", "Double-quote expected", 30, 2,
     24, true},
};

TEST(ReaderError, TextAndPosition) {
  for (const TErrorCase& c : ErrorCases) {
    SCOPED_TRACE(c.Name);
    TReaderOver r(c.Text);
    std::string message = r.StartError();
    for (int i = 0; i < 10 && message == "<no error>"; ++i)
      message = ErrorText([&] { r.Parser.Next(); });
    EXPECT_EQ(message, c.Message);
    EXPECT_EQ(r.Parser.NextIdx(), c.NextIdx);
    EXPECT_EQ(r.Parser.LineNr(), c.LineNr);
    EXPECT_EQ(r.Parser.Token(), xtUnknown);
    EXPECT_EQ(r.Parser.State().FTokenIdx, c.TokenIdx);
    EXPECT_EQ(r.Parser.HasAttribute(), c.HasAttribute);
    // The name is recorded before it is looked up; the value is cleared
    // before its quote is checked.
    if (!c.HasAttribute) {
      const std::u16string name = c.Text.substr(c.TokenIdx, c.NextIdx - c.TokenIdx);
      EXPECT_EQ(Narrow(r.Parser.State().FAttribIdentifier), Narrow(name));
    } else {
      EXPECT_TRUE(r.Parser.State().FAttribValue.empty());
    }
  }
}

TEST(Reader, FreshReader) {
  // No text is set here, so these are the values that construction alone gives.
  TXMLParser p;
  EXPECT_EQ(p.Token(), xtUnknown);
  EXPECT_EQ(p.NextIdx(), 0);
  EXPECT_EQ(p.LineNr(), 0);
  EXPECT_EQ(p.AttributeId(), xmlNull);
  EXPECT_FALSE(p.HasAttribute());
  EXPECT_FALSE(p.FullElement());
  EXPECT_EQ(p.State().FTokenIdx, 0);
  EXPECT_EQ(p.State().FTokenLen, 0);
  EXPECT_TRUE(p.State().FTagIdentifier.empty());
  EXPECT_TRUE(p.State().FAttribIdentifier.empty());
  EXPECT_TRUE(p.State().FAttribValue.empty());
}

TEST(Reader, AttributeIsRecordedAsWritten) {
  TReaderOver r(u"<A value=\"a&amp;&#65;\nb\"/>");
  TXMLParser& p = r.Start();
  EXPECT_EQ(p.AttributeId(), xmlValue);
  // The spelling of the input is kept here, while the member above was found regardless of case.
  EXPECT_EQ(Narrow(p.State().FAttribIdentifier), "value");
  EXPECT_EQ(Narrow(p.State().FAttribValue), "a&amp;&#65;\nb");
  // The line feed inside the value is not counted, so line numbers after such a value run behind
  // the text.
  EXPECT_EQ(p.LineNr(), 0);
}

TEST(Reader, AttributeOfEveryVocabularyName) {
  // Led is the last member, so this reaches the upper end of the table. The empty value also shows
  // that HasAttribute, not the length of the value, tells whether there is an attribute.
  TReaderOver r(u"<A Led=\"\"/>");
  TXMLParser& p = r.Start();
  EXPECT_EQ(p.Token(), xtStartTag);
  EXPECT_EQ(p.AttributeId(), xmlLed);
  EXPECT_TRUE(p.HasAttribute());
  EXPECT_TRUE(p.State().FAttribValue.empty());
}

TEST(Reader, TagWithoutAttributeKeepsTheLastAttribute) {
  TReaderOver r(u"<A Qty=\"7\" ><B/>");
  TXMLParser& p = r.Start();
  p.Next();
  EXPECT_EQ(p.Token(), xtStartTag);
  // Only this flag is cleared for <B/>. The member, name and value below still belong to the tag
  // before, so a caller has to test the flag before using them.
  EXPECT_FALSE(p.HasAttribute());
  EXPECT_EQ(p.AttributeId(), xmlQty);
  EXPECT_EQ(Narrow(p.State().FAttribIdentifier), "Qty");
  EXPECT_EQ(Narrow(p.State().FAttribValue), "7");
}

TEST(Reader, TagNamesAreLookedUpOnlyWhenAsked) {
  struct {
    std::u16string text;
    TXMLToken token;
    const char* tag;  // Tag(): the member's text or the error
    bool isGroupNo;   // IsStartTag(xmlGroupNo), when it raises nothing
    const char* isStartError;
  } const cases[] = {
      {u"<gRoUpNo>", xtStartTag, "GroupNo", true, nullptr},
      {u"<GROUPNO/>", xtStartTag, "GroupNo", true, nullptr},
      {u"<endofsmlmessage/>", xtStartTag, "EndOfSMlMessage", false, nullptr},
      {u"</GroupNo>", xtStopTag, "GroupNo", false, nullptr},
      {u"<Foo>", xtStartTag, "'Foo' unknown identifier", false, "'Foo' unknown identifier"},
      {u"</Foo>", xtStopTag, "'Foo' unknown identifier", false, nullptr},
      {u"<_SML_PublicOpenReq>", xtStartTag, "_SML_PublicOpenReq", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    TReaderOver r(c.text);
    TXMLParser& p = r.Start();  // an unknown tag name raises nothing here
    EXPECT_EQ(p.Token(), c.token);
    std::string tag = ErrorText([&] { p.Tag(); });
    if (tag == "<no error>") tag = XMLIdToStr[p.Tag()];
    EXPECT_EQ(tag, c.tag);
    // IsStartTag raises only for a start tag whose name is unknown. For "</Foo>" the kind of token
    // already settles the answer, so the name is not looked up and the result is false.
    if (c.isStartError) {
      EXPECT_EQ(ErrorText([&] { p.IsStartTag(xmlGroupNo); }), c.isStartError);
    } else {
      EXPECT_EQ(p.IsStartTag(xmlGroupNo), c.isGroupNo);
    }
  }
}

TEST(Reader, IsStartTagComparesTheMember) {
  TReaderOver r(u"<GroupNo Value=\"1\"/>");
  TXMLParser& p = r.Start();
  EXPECT_TRUE(p.IsStartTag(xmlGroupNo));
  EXPECT_FALSE(p.IsStartTag(xmlTransactionId));
  // Value is the name of the attribute here, not of the tag, so it must not match.
  EXPECT_FALSE(p.IsStartTag(xmlValue));
}

TEST(Reader, SetTextStartsOver) {
  TReaderOver first(u"<A>\n\n<B Value=\"1\"/>");
  TXMLParser& p = first.Start();
  p.Next();
  ASSERT_EQ(p.LineNr(), 2);
  TReaderOver second(u"<C>");
  second.Start(p);
  EXPECT_EQ(std::string_view(p.Text(), 4), std::string_view("<C>\0", 4));
  EXPECT_EQ(p.Token(), xtStartTag);
  EXPECT_EQ(p.NextIdx(), 3);
  EXPECT_EQ(p.LineNr(), 0);
  EXPECT_EQ(Narrow(p.State().FTagIdentifier), "C");
  EXPECT_FALSE(p.HasAttribute());
}

TEST(Reader, StateSavesAndRestoresThePosition) {
  TReaderOver r(u"<A Value=\"1\">(* c *)\n<B/>\n</A>");
  TXMLParser& p = r.Start();
  // A copy taken before moving on, so that the later steps cannot change it.
  const TXMLParserState saved = p.State();
  p.Next();
  ASSERT_EQ(p.LineNr(), 1);
  p.Next();
  ASSERT_EQ(p.Token(), xtStopTag);

  p.SetState(saved);
  EXPECT_EQ(p.Token(), xtStartTag);
  // The text up to and including the first tag is 13 code units long, so the reader stands just
  // before the comment again.
  EXPECT_EQ(p.NextIdx(), 13);
  EXPECT_EQ(p.LineNr(), 0);
  EXPECT_EQ(p.State().FTokenIdx, saved.FTokenIdx);
  EXPECT_EQ(Narrow(p.State().FTagIdentifier), "A");
  EXPECT_TRUE(p.HasAttribute());
  EXPECT_EQ(p.AttributeId(), xmlValue);
  EXPECT_EQ(Narrow(p.State().FAttribValue), "1");
  EXPECT_FALSE(p.FullElement());

  // The walk from the restored state repeats itself.
  p.Next();
  EXPECT_EQ(p.Token(), xtStartTag);
  EXPECT_EQ(Narrow(p.State().FTagIdentifier), "B");
  // From 13 the comment takes 7 code units, the line feed 1 and the tag 4, which makes 25.
  EXPECT_EQ(p.NextIdx(), 25);
  EXPECT_EQ(p.LineNr(), 1);
  EXPECT_TRUE(p.FullElement());
  EXPECT_FALSE(p.HasAttribute());
}

// The column counts from 0 at the code unit after the last line feed before the item. In "<A>\r\n
// <B>" the line feed is at index 4, so the line starts at 5, and the name B at index 8 gives 3.
// The item is the last one read: a value's opening quote if there is an attribute, else the tag's
// name, or the less-than sign if no name could be read.
TEST(Reader, IndexInLineIsTheColumnOfTheLastItemRead) {
  struct {
    std::u16string text;
    int nexts;
    int32_t column;
  } const cases[] = {
      {u"  <Value>", 0, 3},                    // the tag's name
      {u"<A>", 0, 1},                          // first line, first column after '<'
      {u"<A Value=\"1\">", 0, 9},              // the opening quote of the value
      {u"<A>\r\n  <B>", 1, 3},                 // counts from the code unit after the LF
      {u"<A>\r\n  <B Value=\"1\">", 1, 11},    // the opening quote on a later line
      {u"\n\n< A>", 0, 0},                     // the less-than sign of a malformed tag
      {u"<A>\n\t<!-- x -->\n <B/>", 1, 2},     // markup passed, then the tag's name
      {u"<A Value=\"1\"\n Qty=\"2\">", 0, 9},  // still the first value's quote
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    TReaderOver r(c.text);
    TXMLParser& p = r.Start();
    for (int i = 0; i < c.nexts; ++i) p.Next();
    EXPECT_EQ(p.IndexInLine(), c.column);
    EXPECT_EQ(p.GetTokenIndexInLine(), c.column);
  }
}

// The line is searched for from the reading position, not from the start of the token. Backwards
// it begins after the nearest line feed, counting one at the position itself, so "<A>\n<B>" with
// the reader at index 3 gives "<B>". Forwards it passes a lone line feed and goes on to the
// carriage return or the end of the text.
TEST(Reader, CurrentLineHoldsThePosition) {
  struct {
    std::u16string text;
    int nexts;
    const char* line;
  } const cases[] = {
      {u"<A>\r\n<B>\r\n", 0, "<A>"},        // position on the CR of the first line
      {u"<A>\r\n<B>\r\n", 1, "<B>"},        // on the CR of the second
      {u"<A>\r\n<B>\r\n", 2, ""},           // on the NUL after the last LF: an empty line
      {u"<A>\r\n\r\n<B>", 1, "<B>"},        // the last line, position on the NUL
      {u"<A>\n<B>", 0, "<B>"},              // a LF at the position itself starts the line
      {u"<A> \n<B>\r\nC", 0, "<A> \n<B>"},  // a lone LF does not end the line forwards
      {u"word\r\nnext", 0, "word"},         // xtUnknown at index 0
      {u"", 0, ""},                         // empty text
      {u"<A>\r\n  <B Value=\"1\"/>", 1, "  <B Value=\"1\"/>"},
  };
  for (const auto& c : cases) {
    // The number of steps is part of the trace because the first three rows share one text.
    SCOPED_TRACE(Narrow(c.text) + " after " + std::to_string(c.nexts));
    TReaderOver r(c.text);
    TXMLParser& p = r.Start();
    for (int i = 0; i < c.nexts; ++i) p.Next();
    EXPECT_EQ(Narrow(p.CurrentLine()), c.line);
  }
}

}  // namespace
