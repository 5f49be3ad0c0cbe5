// The generic integer: the bounds and signedness of the type decide the
// reading; writing is the shortest form and one line of decimal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"
#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// Integer types of the tests' own, with bounds no SML type has.
class TProbeSigned final : public TSMLNumericType<TProbeSigned, true, -1000, 1000> {
 public:
  using TSMLNumericType::TSMLNumericType;
  // Failure texts quote this name, so the expected messages below depend on it.
  static constexpr const char* Name = "T_ProbeSigned";
};

// The range starts above zero, so a well-formed small value such as 62 09 can fail on the bounds
// alone.
class TProbeUnsigned final : public TSMLNumericType<TProbeUnsigned, false, 10, 300> {
 public:
  using TSMLNumericType::TSMLNumericType;
  static constexpr const char* Name = "T_ProbeUnsigned";
};

// Gives the outcome of a read and, on success, stores the value through the pointer; after a
// failure the caller's variable is unchanged.
template <class T>
TOutcome FromPdu(const std::string& Bytes, int64_t* Value = nullptr) {
  TStringWrapper reader(Bytes);
  return OutcomeOf([&] {
    auto element = T::CreateFromPduStr(xmlGroupNo, reader);
    EXPECT_EQ(element->XMLId, xmlGroupNo);
    if (Value) *Value = element->Value;
  });
}

// The attribute goes into the snippet as it stands, so it must not contain a double quote.
template <class T>
TOutcome FromXml(const std::string& Attribute, int64_t* Value = nullptr) {
  TXmlSnippet xml("<GroupNo Value=\"" + Attribute + "\" />");
  return OutcomeOf([&] {
    auto element = T::CreateFromXml(xmlGroupNo, xml.Parser);
    EXPECT_EQ(element->XMLId, xmlGroupNo);
    if (Value) *Value = element->Value;
  });
}

TEST(Numeric, DefaultElementHoldsZero) {
  auto element = TProbeSigned::Create(xmlGroupNo);
  EXPECT_EQ(element->Value, 0);
  EXPECT_EQ(element->XMLId, xmlGroupNo);
  EXPECT_FALSE(element->Optional);
  EXPECT_TRUE(element->StrForValue.empty());
  EXPECT_STREQ(element->ClassName(), "T_ProbeSigned");
}

// FC 18 is 64536 unsigned and -1000 as a signed 16-bit value; 01 2C is 300.
TEST(Numeric, BothBoundsAreAllowedFromThePdu) {
  struct {
    const char* Bytes;
    int64_t Value;
  } const signedCases[] = {{"53 FC 18", -1000}, {"53 03 E8", 1000}, {"52 00", 0}};
  for (const auto& c : signedCases) {
    int64_t v = 0;
    EXPECT_EQ(FromPdu<TProbeSigned>(FromHex(c.Bytes), &v), NoFailure()) << c.Bytes;
    EXPECT_EQ(v, c.Value) << c.Bytes;
  }
  int64_t v = 0;
  EXPECT_EQ(FromPdu<TProbeUnsigned>(FromHex("62 0A"), &v), NoFailure());
  EXPECT_EQ(v, 10);
  EXPECT_EQ(FromPdu<TProbeUnsigned>(FromHex("63 01 2C"), &v), NoFailure());
  EXPECT_EQ(v, 300);
}

// The bytes are well formed here, so the failure comes from the bounds and is no EPduError. Eight
// unsigned bytes ending in F6 have already become -10 in the int64_t, which is why the text shows
// a negative number for an unsigned type.
TEST(Numeric, ValuesOutsideTheBoundsArePlainErrorsWithoutIndex) {
  EXPECT_EQ(FromPdu<TProbeSigned>(FromHex("53 FC 17")),
            Plain("\"T_ProbeSigned\" value -1001 out of range"));
  EXPECT_EQ(FromPdu<TProbeSigned>(FromHex("54 00 03 E9")),
            Plain("\"T_ProbeSigned\" value 1001 out of range"));
  EXPECT_EQ(FromPdu<TProbeUnsigned>(FromHex("62 09")),
            Plain("\"T_ProbeUnsigned\" value 9 out of range"));
  EXPECT_EQ(FromPdu<TProbeUnsigned>(FromHex("63 01 2D")),
            Plain("\"T_ProbeUnsigned\" value 301 out of range"));
  EXPECT_EQ(FromPdu<TProbeUnsigned>(FromHex("69 FF FF FF FF FF FF FF F6")),
            Plain("\"T_ProbeUnsigned\" value -10 out of range"));
}

// Both values, 5 and 11, lie inside their type's bounds, so the TL type alone causes the refusal.
TEST(Numeric, TheTypesSignednessChoosesTheTLType) {
  EXPECT_EQ(FromPdu<TProbeSigned>(FromHex("62 05")),
            PduError("\"T_ProbeSigned\" illegal TLField at byte index 1", 1));
  EXPECT_EQ(FromPdu<TProbeUnsigned>(FromHex("52 0B")),
            PduError("\"T_ProbeUnsigned\" illegal TLField at byte index 1", 1));
}

// A blank ends the number, so 12 kWh gives 12. Without the 0x prefix a letter is an error: ten
// leaves an empty number text, 1F is quoted whole. Sixteen hex F digits wrap to -1, which the
// signed bounds allow and the unsigned ones refuse.
TEST(Numeric, XmlValuesAreCheckedAgainstTheSameBounds) {
  struct {
    const char* Attribute;
    TOutcome Outcome;
    int64_t Value;
  } const signedCases[] = {
      {"-1000", NoFailure(), -1000},
      {"1000", NoFailure(), 1000},
      {"0x3E8", NoFailure(), 1000},
      {"-0X10", NoFailure(), -16},
      {"12 kWh", NoFailure(), 12},
      {"-1001", Plain("\"T_ProbeSigned\" value -1001 out of range"), 0},
      {"1001", Plain("\"T_ProbeSigned\" value 1001 out of range"), 0},
      {"0xFFFFFFFFFFFFFFFF", NoFailure(), -1},
      {"ten", Plain("'' is not a valid integer value"), 0},
      {"1F", Plain("'1F' is not a valid integer value"), 0},
  };
  for (const auto& c : signedCases) {
    int64_t v = 0;
    EXPECT_EQ(FromXml<TProbeSigned>(c.Attribute, &v), c.Outcome) << c.Attribute;
    // Skipped after a failure, where v is still its initial 0.
    if (c.Outcome.Kind == TOutcome::okNone) {
      EXPECT_EQ(v, c.Value) << c.Attribute;
    }
  }
  EXPECT_EQ(FromXml<TProbeUnsigned>("-1"), Plain("\"T_ProbeUnsigned\" value -1 out of range"));
  EXPECT_EQ(FromXml<TProbeUnsigned>("9"), Plain("\"T_ProbeUnsigned\" value 9 out of range"));
  EXPECT_EQ(FromXml<TProbeUnsigned>("0xFFFFFFFFFFFFFFFF"),
            Plain("\"T_ProbeUnsigned\" value -1 out of range"));
}

TEST(Numeric, XmlElementIsItsStartTagAndTheReaderMovesOn) {
  TXmlSnippet xml(R"(<GroupNo Value="7"></GroupNo><AbortOnError Value="1" />)");
  auto element = TProbeSigned::CreateFromXml(xmlGroupNo, xml.Parser);
  EXPECT_EQ(element->Value, 7);
  EXPECT_EQ(xml.Parser.Token(), xtStopTag) << "the stop tag is left for the parent";
  EXPECT_EQ(xml.Parser.Tag(), xmlGroupNo);
}

// An attribute other than Value counts as a missing one. Bogus fails on its name before the start
// tag is compared with the expected one.
TEST(Numeric, XmlReaderFailures) {
  struct {
    const char* Xml;
    TOutcome Outcome;
  } const cases[] = {
      {"<GroupNo />", Plain("\"Value\" numeric value expected")},
      {"<GroupNo Qty=\"5\" />", Plain("\"Value\" numeric value expected")},
      {"<AbortOnError Value=\"5\" />", Plain("Start tag \"GroupNo\" expected")},
      {"</GroupNo>", Plain("Start tag \"GroupNo\" expected")},
      {"GroupNo", Plain("Start tag \"GroupNo\" expected")},
      {"<Bogus Value=\"5\" />", Plain("'Bogus' unknown identifier")},
  };
  for (const auto& c : cases) {
    // Built outside OutcomeOf, so the unknown name must be reported by the element's reading and
    // not while the text is set.
    TXmlSnippet xml(c.Xml);
    EXPECT_EQ(OutcomeOf([&] { TProbeSigned::CreateFromXml(xmlGroupNo, xml.Parser); }), c.Outcome)
        << c.Xml;
  }
}

// Writing does not check the bounds: 0 and 5 lie below the unsigned type's minimum of 10 and are
// written all the same.
TEST(Numeric, WritesTheShortestFormWhateverTheBounds) {
  struct {
    int64_t Value;
    const char* Signed;
    const char* Unsigned;
  } const cases[] = {
      {0, "52 00", "62 00"},
      {5, "52 05", "62 05"},
      {200, "53 00 C8", "62 C8"},
      {-129, "53 FF 7F", nullptr},
  };
  for (const auto& c : cases) {
    auto s = TProbeSigned::Create(xmlGroupNo);
    s->Value = c.Value;
    EXPECT_EQ(ToHex(PduOf(*s)), c.Signed);
    if (!c.Unsigned) continue;
    auto u = TProbeUnsigned::Create(xmlGroupNo);
    u->Value = c.Value;
    EXPECT_EQ(ToHex(PduOf(*u)), c.Unsigned);
  }
  // A form longer than needed is written back in the shortest.
  const std::string bytes = FromHex("55 00 00 00 05");
  TStringWrapper reader(bytes);
  // Four value bytes come in and one goes out, so bytes read and written again need not be
  // identical.
  EXPECT_EQ(ToHex(PduOf(*TProbeSigned::CreateFromPduStr(xmlGroupNo, reader))), "52 05");
}

// Indentation is two blanks a level. A non-empty StrForValue takes the place of the number; an
// empty one lets the value through, even for 0.
TEST(Numeric, WritesOneLineWithBlanksAroundTheEqualsSign) {
  struct {
    int64_t Value;
    const char* StrForValue;
    int32_t Indent;
    const char* Line;
  } const cases[] = {
      {0, "", 0, "<GroupNo Value = \"0\" />\r\n"},
      {-1000, "", 1, "  <GroupNo Value = \"-1000\" />\r\n"},
      {1000, "", 3, "      <GroupNo Value = \"1000\" />\r\n"},
      {5, "five", 0, "<GroupNo Value = \"five\" />\r\n"},
  };
  for (const auto& c : cases) {
    auto element = TProbeSigned::Create(xmlGroupNo);
    element->Value = c.Value;
    element->StrForValue = c.StrForValue;
    EXPECT_EQ(XmlOf(*element, c.Indent), c.Line);
  }
}

}  // namespace
