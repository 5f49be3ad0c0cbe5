// The nine integer types: their constants, the bounds in both forms, the TL
// checks and the XML line.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CommonSrc/SML/INFRA/SMLNumeric.h"
#include "sml_types/_Integer.h"
#include "sml_types/_Integer64.h"
#include "sml_types/_Integer8.h"
#include "sml_types/_SML_TimeStamp.h"
#include "sml_types/_SML_Unit.h"
#include "sml_types/_Unsigned.h"
#include "sml_types/_Unsigned32.h"
#include "sml_types/_Unsigned64.h"
#include "sml_types/_Unsigned8.h"
#include "tests/infra/elements/ElementTestSupport.h"

namespace {

using namespace elemtest;

// The one int64_t value that lies outside the bounds of every type in the table, so it serves as
// the value just below the lowest signed bound.
constexpr int64_t Min64 = std::numeric_limits<int64_t>::min();
// Values are held as int64_t throughout, so this is the highest bound a type can have, the 64-bit
// unsigned types included.
constexpr int64_t Max64 = std::numeric_limits<int64_t>::max();

// What a type is expected to report about itself. Low and High are inclusive and written out here
// as literals, so a changed bound in a type's class shows up as a failing test instead of moving
// the expectation along with it.
struct TIntegerType {
  const char* Name;
  const TBaseClass* Class;
  bool Signed;
  int64_t Low;
  int64_t High;
};

const TIntegerType IntegerTypes[] = {
    {"T_Unsigned8", &ClassOf<T_Unsigned8>, false, 0, 255},
    {"T_Unsigned32", &ClassOf<T_Unsigned32>, false, 0, 4294967295},
    {"T_SML_TimeStamp", &ClassOf<T_SML_TimeStamp>, false, 0, 4294967295},
    {"T_Integer", &ClassOf<T_Integer>, true, -Max64, Max64},
    {"T_Unsigned", &ClassOf<T_Unsigned>, false, 0, Max64},
    {"T_SML_Unit", &ClassOf<T_SML_Unit>, false, 0, 255},
    {"T_Integer8", &ClassOf<T_Integer8>, true, -128, 127},
    {"T_Unsigned64", &ClassOf<T_Unsigned64>, false, 0, Max64},
    {"T_Integer64", &ClassOf<T_Integer64>, true, -Max64, Max64},
};

// Expected bytes come from the library's own encoder, so tests using this helper compare reader
// and writer with each other. The byte layout itself is pinned by the literal hex in PduEdgeCases
// and SmallValuesAreWrittenShortWhateverTheWidth.
std::string Shortest(bool Signed, int64_t Value) {
  TPduWrapper pdu;
  TBase::PutTaggedNumericValueToPdu(Signed, Value, pdu);
  return pdu.TakeBytes();
}

// Eight value bytes, whatever the value.
std::string EightBytes(bool Signed, int64_t Value) {
  // The result is nine bytes: the TL byte 59 or 69, then the value padded to eight bytes. For
  // example 5 as unsigned gives 69 00 00 00 00 00 00 00 05, where the shortest form is 62 05.
  TPduWrapper pdu;
  TBase::PutTaggedNumericValueToPduFixed(Signed, Value, pdu, 8);
  return pdu.TakeBytes();
}

// The end of one read together with what it produced. Element stays null when the read failed.
struct TResult {
  TOutcome Outcome;
  std::unique_ptr<TBase> Element;
  int64_t Consumed = 0;
  // Dereferences Element without a check, so call it only once Outcome is known to be NoFailure.
  // The cast to a reference throws std::bad_cast if the class made something that is not a
  // TSMLNumeric.
  TSMLNumeric& Numeric() const { return dynamic_cast<TSMLNumeric&>(*Element); }
};

// Reads through the class handle rather than a concrete type, so one test body can serve all the
// types. Unlike a helper that demands the whole input, it accepts leftover bytes and reports how
// many were taken.
TResult FromPdu(const TBaseClass& Class, const std::string& Bytes) {
  TStringWrapper reader(Bytes);
  TResult r;
  // The assignment happens inside the lambda, so a read that throws leaves Element null while the
  // failure is kept in Outcome.
  r.Outcome = OutcomeOf([&] { r.Element = Class.CreateFromPduStr(xmlGroupNo, reader); });
  // The reader's index is one-based and points at the next byte: after the two bytes 62 05 it is
  // 3, which makes 2 consumed.
  r.Consumed = reader.Index() - 1;
  return r;
}

// The XML counterpart of FromPdu. Consumed keeps its 0 here, since it counts PDU bytes only.
TResult FromXml(const TBaseClass& Class, const std::string& Xml) {
  TXmlSnippet xml(Xml);
  TResult r;
  r.Outcome = OutcomeOf([&] { r.Element = Class.CreateFromXml(xmlGroupNo, xml.Parser); });
  return r;
}

// Takes the value as text, so that callers can pass the exact digits they put into the XML as well
// as a converted number.
std::string RangeError(const char* Name, const std::string& Value) {
  return std::string("\"") + Name + "\" value " + Value + " out of range";
}

TEST(IntegerType, HandleNameAndConstants) {
  for (const TIntegerType& t : IntegerTypes) {
    SCOPED_TRACE(t.Name);
    EXPECT_STREQ(t.Class->Name, t.Name);
    EXPECT_FALSE(t.Class->IsChoice);
    auto element = t.Class->Create(xmlGroupNo);
    auto& numeric = dynamic_cast<TSMLNumeric&>(*element);
    EXPECT_STREQ(numeric.ClassName(), t.Name);
    EXPECT_EQ(numeric.XMLId, xmlGroupNo);
    EXPECT_EQ(numeric.Value, 0);
    EXPECT_FALSE(numeric.Optional);
    EXPECT_EQ(numeric.Signed(), t.Signed);
    EXPECT_EQ(numeric.LowRange(), t.Low);
    EXPECT_EQ(numeric.HighRange(), t.High);
  }
}

// One case of the table; a fatal failure ends this case only.
void ExpectValuesWithinTheBoundsReadFromThePduAndAreWrittenShortest(const TIntegerType& t) {
  for (int64_t v : {t.Low, t.Low + 1, int64_t{0}, int64_t{5}, t.High - 1, t.High}) {
    const std::string shortest = Shortest(t.Signed, v);
    for (const std::string& bytes : {shortest, EightBytes(t.Signed, v)}) {
      const TResult r = FromPdu(*t.Class, bytes);
      ASSERT_EQ(r.Outcome, NoFailure()) << ToHex(bytes);
      EXPECT_EQ(r.Numeric().Value, v) << ToHex(bytes);
      EXPECT_EQ(r.Numeric().XMLId, xmlGroupNo);
      EXPECT_EQ(r.Consumed, static_cast<int64_t>(bytes.size()));
      EXPECT_EQ(ToHex(PduOf(*r.Element)), ToHex(shortest)) << ToHex(bytes);
    }
  }
}

TEST(IntegerType, ValuesWithinTheBoundsReadFromThePduAndAreWrittenShortest) {
  for (const TIntegerType& t : IntegerTypes) {
    SCOPED_TRACE(t.Name);
    ExpectValuesWithinTheBoundsReadFromThePduAndAreWrittenShortest(t);
  }
}

TEST(IntegerType, ValuesOutsideTheBoundsFromThePduAreRangeErrorsWithoutIndex) {
  for (const TIntegerType& t : IntegerTypes) {
    SCOPED_TRACE(t.Name);
    std::vector<std::pair<std::string, int64_t>> outside;  // bytes, value as read
    if (t.Signed) {
      outside.push_back({Shortest(true, t.Low - 1), t.Low - 1});
      if (t.High < Max64) outside.push_back({Shortest(true, t.High + 1), t.High + 1});
    } else {
      // Eight bytes with the top bit set read as a negative number.
      outside.push_back({FromHex("69 FF FF FF FF FF FF FF FF"), -1});
      outside.push_back({FromHex("69 80 00 00 00 00 00 00 00"), Min64});
      if (t.High < Max64) outside.push_back({Shortest(false, t.High + 1), t.High + 1});
    }
    for (const auto& [bytes, value] : outside) {
      EXPECT_EQ(FromPdu(*t.Class, bytes).Outcome, Plain(RangeError(t.Name, std::to_string(value))))
          << ToHex(bytes);
    }
  }
}

TEST(IntegerType, TLFieldOfTheOtherSignednessOrAWrongLengthIsRefused) {
  for (const TIntegerType& t : IntegerTypes) {
    SCOPED_TRACE(t.Name);
    const char* own = t.Signed ? "5" : "6";
    const char* other = t.Signed ? "6" : "5";
    for (const std::string& bytes :
         {std::string(other) + "2 05", std::string(other) + "9 00 00 00 00 00 00 00 05",
          std::string(own) + "1", std::string(own) + "A 00 00 00 00 00 00 00 00 05",
          std::string("42 01"), std::string(t.Signed ? "D2 05" : "E2 05")}) {
      EXPECT_EQ(FromPdu(*t.Class, FromHex(bytes)).Outcome,
                PduError(std::string("\"") + t.Name + "\" illegal TLField at byte index 1", 1))
          << bytes;
    }
    EXPECT_EQ(FromPdu(*t.Class, FromHex(std::string(own) + "3 00")).Outcome,
              PduError("Wrong encoding in pdu at byte index 2", 2));
    EXPECT_EQ(FromPdu(*t.Class, "").Outcome, PduError("Wrong encoding in pdu at byte index 0", 0));
  }
}

// One case of the table; a fatal failure ends this case only.
void ExpectBoundsApplyToXmlValuesToo(const TIntegerType& t) {
  for (int64_t v : {t.Low, t.High, int64_t{5}}) {
    const TResult r = FromXml(*t.Class, "<GroupNo Value=\"" + std::to_string(v) + "\" />");
    ASSERT_EQ(r.Outcome, NoFailure()) << v;
    EXPECT_EQ(r.Numeric().Value, v);
    EXPECT_EQ(r.Numeric().XMLId, xmlGroupNo);
    EXPECT_EQ(ToHex(PduOf(*r.Element)), ToHex(Shortest(t.Signed, v)));
  }
  const std::string below = t.Low == -Max64 ? "-9223372036854775808" : std::to_string(t.Low - 1);
  EXPECT_EQ(FromXml(*t.Class, "<GroupNo Value=\"" + below + "\" />").Outcome,
            Plain(RangeError(t.Name, below)));
  if (t.High < Max64) {
    const std::string above = std::to_string(t.High + 1);
    EXPECT_EQ(FromXml(*t.Class, "<GroupNo Value=\"" + above + "\" />").Outcome,
              Plain(RangeError(t.Name, above)));
  } else {
    EXPECT_EQ(FromXml(*t.Class, R"(<GroupNo Value="9223372036854775808" />)").Outcome,
              Plain("'9223372036854775808' is not a valid integer value"));
  }
}

TEST(IntegerType, BoundsApplyToXmlValuesToo) {
  for (const TIntegerType& t : IntegerTypes) {
    SCOPED_TRACE(t.Name);
    ExpectBoundsApplyToXmlValuesToo(t);
  }
}

TEST(IntegerType, XmlLineShowsTheValueInSignedDecimal) {
  for (const TIntegerType& t : IntegerTypes) {
    SCOPED_TRACE(t.Name);
    for (int64_t v : {t.Low, t.High}) {
      auto element = t.Class->Create(xmlGroupNo);
      dynamic_cast<TSMLNumeric&>(*element).Value = v;
      const std::string line = "<GroupNo Value = \"" + std::to_string(v) + "\" />\r\n";
      EXPECT_EQ(XmlOf(*element), line);
      EXPECT_EQ(XmlOf(*element, 1), "  " + line);
      TXmlSnippet xml(XmlOf(*element));
      auto back = t.Class->CreateFromXml(xmlGroupNo, xml.Parser);
      EXPECT_EQ(dynamic_cast<TSMLNumeric&>(*back).Value, v);
    }
  }
}

// Value and Written count only when Outcome is NoFailure; rows that expect a failure fill them
// with 0 and an empty string.
struct TPduCase {
  const TBaseClass* Class;
  const char* Bytes;
  TOutcome Outcome;
  int64_t Value;
  const char* Written;
};

TEST(IntegerTypes, PduEdgeCases) {
  const TPduCase cases[] = {
      {&ClassOf<T_Unsigned8>, "62 FF", NoFailure(), 255, "62 FF"},
      {&ClassOf<T_Unsigned8>, "63 00 FF", NoFailure(), 255, "62 FF"},
      {&ClassOf<T_Unsigned8>, "69 00 00 00 00 00 00 00 05", NoFailure(), 5, "62 05"},
      {&ClassOf<T_Unsigned8>, "63 01 00", Plain(RangeError("T_Unsigned8", "256")), 0, ""},
      {&ClassOf<T_Unsigned8>, "52 05",
       PduError("\"T_Unsigned8\" illegal TLField at byte index 1", 1), 0, ""},
      {&ClassOf<T_Integer8>, "52 80", NoFailure(), -128, "52 80"},
      {&ClassOf<T_Integer8>, "52 7F", NoFailure(), 127, "52 7F"},
      {&ClassOf<T_Integer8>, "59 FF FF FF FF FF FF FF FF", NoFailure(), -1, "52 FF"},
      {&ClassOf<T_Integer8>, "53 00 80", Plain(RangeError("T_Integer8", "128")), 0, ""},
      {&ClassOf<T_Integer8>, "53 FF 7F", Plain(RangeError("T_Integer8", "-129")), 0, ""},
      {&ClassOf<T_Integer8>, "62 05", PduError("\"T_Integer8\" illegal TLField at byte index 1", 1),
       0, ""},
      {&ClassOf<T_Integer64>, "59 80 00 00 00 00 00 00 00",
       Plain(RangeError("T_Integer64", "-9223372036854775808")), 0, ""},
      {&ClassOf<T_Integer64>, "59 80 00 00 00 00 00 00 01", NoFailure(), -Max64,
       "59 80 00 00 00 00 00 00 01"},
      {&ClassOf<T_Integer>, "59 80 00 00 00 00 00 00 00",
       Plain(RangeError("T_Integer", "-9223372036854775808")), 0, ""},
      {&ClassOf<T_Integer>, "59 7F FF FF FF FF FF FF FF", NoFailure(), Max64,
       "59 7F FF FF FF FF FF FF FF"},
      {&ClassOf<T_Unsigned64>, "69 7F FF FF FF FF FF FF FF", NoFailure(), Max64,
       "69 7F FF FF FF FF FF FF FF"},
      {&ClassOf<T_Unsigned64>, "69 FF FF FF FF FF FF FF FF",
       Plain(RangeError("T_Unsigned64", "-1")), 0, ""},
      {&ClassOf<T_Unsigned>, "69 80 00 00 00 00 00 00 00",
       Plain(RangeError("T_Unsigned", "-9223372036854775808")), 0, ""},
      {&ClassOf<T_Unsigned32>, "65 FF FF FF FF", NoFailure(), 4294967295, "65 FF FF FF FF"},
      {&ClassOf<T_Unsigned32>, "66 01 00 00 00 00", Plain(RangeError("T_Unsigned32", "4294967296")),
       0, ""},
      {&ClassOf<T_SML_TimeStamp>, "66 01 00 00 00 00",
       Plain(RangeError("T_SML_TimeStamp", "4294967296")), 0, ""},
      {&ClassOf<T_SML_Unit>, "63 01 00", Plain(RangeError("T_SML_Unit", "256")), 0, ""},
  };
  for (const auto& c : cases) {
    const TResult r = FromPdu(*c.Class, FromHex(c.Bytes));
    EXPECT_EQ(r.Outcome, c.Outcome) << c.Class->Name << " " << c.Bytes;
    if (c.Outcome.Kind != TOutcome::okNone) continue;
    EXPECT_EQ(r.Numeric().Value, c.Value) << c.Class->Name << " " << c.Bytes;
    EXPECT_EQ(ToHex(PduOf(*r.Element)), c.Written) << c.Class->Name << " " << c.Bytes;
  }
}

TEST(IntegerTypes, SmallValuesAreWrittenShortWhateverTheWidth) {
  struct {
    const TBaseClass* Class;
    int64_t Value;
    const char* Bytes;
  } const cases[] = {
      {&ClassOf<T_Unsigned32>, 0, "62 00"},      {&ClassOf<T_Unsigned64>, 5, "62 05"},
      {&ClassOf<T_Integer64>, -129, "53 FF 7F"}, {&ClassOf<T_Integer8>, -1, "52 FF"},
      {&ClassOf<T_Integer8>, -128, "52 80"},     {&ClassOf<T_Integer8>, 0, "52 00"},
  };
  for (const auto& c : cases) {
    auto element = c.Class->Create(xmlGroupNo);
    dynamic_cast<TSMLNumeric&>(*element).Value = c.Value;
    EXPECT_EQ(ToHex(PduOf(*element)), c.Bytes) << c.Class->Name << " " << c.Value;
  }
}

struct TXmlCase {
  const char* Xml;
  TOutcome Outcome;
  int64_t Value;
};

TEST(IntegerTypes, GroupNoFromXml) {
  const TXmlCase cases[] = {
      {R"(<GroupNo Value="255" />)", NoFailure(), 255},
      {R"(<GroupNo Value="0x1F" />)", NoFailure(), 31},
      {R"(<GroupNo Value="X1f" />)", NoFailure(), 31},
      {R"(<GroupNo Value="007" />)", NoFailure(), 7},
      {R"(<GroupNo value="7"/>)", NoFailure(), 7},
      {R"(<groupno VALUE="7">)", NoFailure(), 7},
      {R"(<GroupNo Value="256" />)", Plain(RangeError("T_Unsigned8", "256")), 0},
      {R"(<GroupNo Value="-1" />)", Plain(RangeError("T_Unsigned8", "-1")), 0},
      {R"(<GroupNo Value="0xFFFFFFFFFFFFFFFF" />)", Plain(RangeError("T_Unsigned8", "-1")), 0},
      {R"(<GroupNo Value="ten" />)", Plain("'' is not a valid integer value"), 0},
      {R"(<GroupNo Value="+5" />)", Plain("'' is not a valid integer value"), 0},
      {R"(<GroupNo Value="12ab" />)", Plain("'12AB' is not a valid integer value"), 0},
      {R"(<GroupNo />)", Plain("\"Value\" numeric value expected"), 0},
      {R"(<GroupNo Qty="1" />)", Plain("\"Value\" numeric value expected"), 0},
      {R"(<AbortOnError Value="1" />)", Plain("Start tag \"GroupNo\" expected"), 0},
      {R"(</GroupNo>)", Plain("Start tag \"GroupNo\" expected"), 0},
      {"", Plain("Start tag \"GroupNo\" expected"), 0},
      {R"(<GroupNumber Value="1" />)", Plain("'GroupNumber' unknown identifier"), 0},
  };
  for (const auto& c : cases) {
    const TResult r = FromXml(ClassOf<T_Unsigned8>, c.Xml);
    EXPECT_EQ(r.Outcome, c.Outcome) << c.Xml;
    if (c.Outcome.Kind == TOutcome::okNone) {
      EXPECT_EQ(r.Numeric().Value, c.Value) << c.Xml;
    }
  }
}

TEST(IntegerTypes, XmlValueIsItsStartTagAndTheReaderStopsOnWhatFollows) {
  {
    // After the read the parser already stands on the following start tag, so a parent can go
    // straight on to its next field.
    TXmlSnippet xml(R"(<GroupNo Value="255" /><AbortOnError Value="0" />)");
    auto element = T_Unsigned8::CreateFromXml(xmlGroupNo, xml.Parser);
    EXPECT_EQ(element->Value, 255);
    EXPECT_TRUE(xml.Parser.IsStartTag(xmlAbortOnError));
  }
  {
    TXmlSnippet xml(R"(<GroupNo Value="1"></GroupNo><AbortOnError Value="0" />)");
    auto element = T_Unsigned8::CreateFromXml(xmlGroupNo, xml.Parser);
    EXPECT_EQ(element->Value, 1);
    EXPECT_EQ(xml.Parser.Token(), xtStopTag) << "the stop tag is left for the parent";
    // The leftover stop tag is not skipped by the next read. Whoever reads a field written with a
    // separate stop tag has to consume that tag first.
    EXPECT_EQ(OutcomeOf([&] { T_Unsigned8::CreateFromXml(xmlAbortOnError, xml.Parser); }),
              Plain("Start tag \"AbortOnError\" expected"));
  }
}

TEST(IntegerTypes, GroupNoLine) {
  auto element = T_Unsigned8::Create(xmlGroupNo);
  EXPECT_EQ(XmlOf(*element), "<GroupNo Value = \"0\" />\r\n");
  // Each indent level is two spaces, so level 2 gives four.
  EXPECT_EQ(XmlOf(*element, 2), "    <GroupNo Value = \"0\" />\r\n");
  // The tag written comes from the id passed to Create and not from the class, which is why a
  // T_Integer8 appears as Scaler.
  auto scaler = T_Integer8::Create(xmlScaler);
  scaler->Value = -128;
  EXPECT_EQ(XmlOf(*scaler), "<Scaler Value = \"-128\" />\r\n");
}

}  // namespace
