// Optional fields on the XML side, the value line of one attribute, and the
// Value attribute as raw text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// One read and what must follow it. Outcome is compared for each row; the fields below it count
// only when Outcome.Kind is okNone, and Optional only when Present is also true, so failing rows
// fill them with unused values.
struct TOptionalCase {
  const char* Name;
  const char* Xml;
  TOutcome Outcome;
  bool Present;
  bool Optional;
  // The reader afterwards: its token and, for a start tag, the tag's member.
  TXMLToken Token;
  // Compared only when Token is xtStartTag; the rows with another token put xmlNull here.
  TXMLId NextTag;
};

// One case of the table; a fatal failure ends this case only.
void ExpectTakesTheFieldBareOrWrappedOrLeavesTheReader(const TOptionalCase& c) {
  TXmlSnippet xml(c.Xml);
  const int32_t before = xml.Parser.NextIdx();
  std::unique_ptr<TBase> element;
  EXPECT_EQ(OutcomeOf([&] {
              element = TBase::OptionalElement(xmlServerId, xml.Parser, ClassOf<TProbeOctets>);
            }),
            c.Outcome);
  if (c.Outcome.Kind != TOutcome::okNone) return;
  ASSERT_EQ(element != nullptr, c.Present);
  if (c.Present) {
    auto* octets = dynamic_cast<TProbeOctets*>(element.get());
    ASSERT_NE(octets, nullptr);
    EXPECT_EQ(octets->XMLId, xmlServerId);
    EXPECT_EQ(octets->Value, "ab");
    EXPECT_EQ(octets->Optional, c.Optional);
  } else {
    EXPECT_EQ(xml.Parser.NextIdx(), before) << "an absent field consumes nothing";
  }
  EXPECT_EQ(xml.Parser.Token(), c.Token);
  if (c.Token == xtStartTag) {
    EXPECT_TRUE(xml.Parser.IsStartTag(c.NextTag));
  }
}

const TOptionalCase OptionalCases[] = {
    TOptionalCase{"Bare", R"(<ServerId Value="\ab" /><UserName Value="" />)", NoFailure(), true,
                  false, xtStartTag, xmlUserName},
    TOptionalCase{"Wrapped",
                  R"(<Optional><ServerId Value="\ab" /></Optional><UserName Value="" />)",
                  NoFailure(), true, true, xtStartTag, xmlUserName},
    TOptionalCase{"WrapperInOtherCase", R"(<optional> <ServerId Value="\ab"/> </OPTIONAL>)",
                  NoFailure(), true, true, xtEndOfBuffer, xmlNull},
    TOptionalCase{"OtherField", R"(<UserName Value="\ab" />)", NoFailure(), false, false,
                  xtStartTag, xmlUserName},
    TOptionalCase{"ParentStopTag", "</ServerId>", NoFailure(), false, false, xtStopTag, xmlNull},
    TOptionalCase{"EndOfText", "", NoFailure(), false, false, xtEndOfBuffer, xmlNull},
    TOptionalCase{"TextInstead", "ServerId", NoFailure(), false, false, xtUnknown, xmlNull},
    TOptionalCase{"UnknownTagName", "<Bogus />", Plain("'Bogus' unknown identifier"), false, false,
                  xtUnknown, xmlNull},
    TOptionalCase{"WrapperAroundAnotherField", R"(<Optional><UserName Value="\ab" /></Optional>)",
                  Plain("Start tag \"ServerId\" expected"), false, false, xtUnknown, xmlNull},
    TOptionalCase{"WrapperNotClosed", R"(<Optional><ServerId Value="\ab" /><UserName Value="" />)",
                  Plain("Stop tag \"Optional\" expected"), false, false, xtUnknown, xmlNull},
    TOptionalCase{"WrapperAtEndOfText", "<Optional>", Plain("Start tag \"ServerId\" expected"),
                  false, false, xtUnknown, xmlNull},
};

TEST(OptionalElementRead, TakesTheFieldBareOrWrappedOrLeavesTheReader) {
  for (const TOptionalCase& c : OptionalCases) {
    SCOPED_TRACE(c.Name);
    ExpectTakesTheFieldBareOrWrappedOrLeavesTheReader(c);
  }
}

TEST(OptionalToXml, WritesNothingForAnAbsentField) {
  TScriptStream stream;
  // With a nonzero indent, blanks written for an absent field would show up in the text.
  stream.Indent = 1;
  TBase::OptionalToXml(stream, nullptr);
  EXPECT_EQ(stream.AsString(), "");
  EXPECT_FALSE(stream.LineNotEmpty);
}

// The field's own Optional flag selects the form; the caller passes no other hint.
TEST(OptionalToXml, WritesABareFieldAsItselfAndAMarkedOneInsideOptional) {
  auto field = TProbeOctets::Create(xmlServerId);
  field->Value = "ab";

  TScriptStream bare;
  bare.Indent = 1;
  TBase::OptionalToXml(bare, field.get());
  EXPECT_EQ(bare.AsString(), "  <ServerId Value=\"\\ab\" />\r\n");

  field->Optional = true;
  // A new stream, because the first still holds the bare line.
  TScriptStream wrapped;
  wrapped.Indent = 1;
  TBase::OptionalToXml(wrapped, field.get());
  EXPECT_EQ(wrapped.AsString(),
            "  <Optional>\r\n"
            "    <ServerId Value=\"\\ab\" />\r\n"
            "  </Optional>\r\n");
  // The wrapper indents its content by one level and must take that back, or later siblings would
  // drift to the right.
  EXPECT_EQ(wrapped.Indent, 1);
}

TEST(OptionalToXml, WrappedFieldReadsBackMarkedOptional) {
  auto field = TProbeOctets::Create(xmlServerId);
  field->Value = "ab";
  field->Optional = true;
  TScriptStream stream;
  TBase::OptionalToXml(stream, field.get());
  TXmlSnippet xml(stream.AsString());
  auto back = TBase::OptionalElement(xmlServerId, xml.Parser, ClassOf<TProbeOctets>);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Optional);
  EXPECT_EQ(static_cast<TProbeOctets&>(*back).Value, "ab");
  EXPECT_EQ(xml.Parser.Token(), xtEndOfBuffer);
}

TEST(ValueLine, NoBlankBesideTheEqualsSignAndTheValueUnchanged) {
  struct {
    TXMLId Tag;
    TXMLId Attr;
    const char* Value;
    int32_t Indent;
    const char* Line;
  } const cases[] = {
      {xmlWithRawData, xmlValue, "01", 0, "<WithRawData Value=\"01\" />\r\n"},
      {xmlWithRawData, xmlValue, "01", 2, "    <WithRawData Value=\"01\" />\r\n"},
      {xmlServerId, xmlValue, "", 0, "<ServerId Value=\"\" />\r\n"},
      {xmlServerId, xmlValue, "\\a&amp;<b>'", 0, "<ServerId Value=\"\\a&amp;<b>'\" />\r\n"},
      {xml_ListOf_OctetString, xmlQty, "3", 1, "  <_ListOf_OctetString Qty=\"3\" />\r\n"},
  };
  // Each indent level is two blanks, so Indent 2 gives four. The fourth row shows that the
  // ampersand, angle brackets and apostrophe are not escaped: a caller has to pass text that is
  // already in its final form.
  for (const auto& c : cases) {
    TScriptStream stream;
    stream.Indent = c.Indent;
    TBase::EmitTagAttrLine(stream, c.Tag, c.Attr, c.Value);
    EXPECT_EQ(stream.AsString(), c.Line);
    // The line end is part of the call, so the next output starts on a new line.
    EXPECT_FALSE(stream.LineNotEmpty);
  }
}

TEST(ObjectStrFromXml, IsTheRawValueAttributeOfTheCurrentStartTag) {
  const TProbe probe(xmlNull);
  {
    TXmlSnippet xml(R"(<ServerId Value=" 0x&amp; " />)");
    EXPECT_EQ(probe.ObjectStrFromXml(xml.Parser), " 0x&amp; ");
    EXPECT_EQ(xml.Parser.Token(), xtStartTag) << "the reader stays on the tag";
  }
  {
    TXmlSnippet xml(R"(<ServerId Qty="1" />)");
    EXPECT_EQ(OutcomeOf([&] { probe.ObjectStrFromXml(xml.Parser); }), Plain("\"Value\" expected"));
  }
  {
    TXmlSnippet xml("</ServerId>");
    EXPECT_EQ(OutcomeOf([&] { probe.ObjectStrFromXml(xml.Parser); }), Plain("\"Value\" expected"));
  }
}

}  // namespace
