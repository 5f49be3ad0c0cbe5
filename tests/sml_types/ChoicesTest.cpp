// The time and value choices: their PDU forms (explicit with a tag of 1 to 8
// bytes, implicit by the type bits of the alternative), their wrapping
// element in XML, the failure texts with their byte indices, SetValue, and
// the choice without alternative that only a default object holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CompositeTestSupport.h"
#include "sml_types/_Boolean.h"
#include "sml_types/_Integer.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_ProcParValue.h"
#include "sml_types/_SML_ProfObjPeriodEntry.h"
#include "sml_types/_SML_Signature.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_TimeStamp.h"
#include "sml_types/_SML_Value.h"
#include "sml_types/_SML_ValueEntry.h"
#include "sml_types/_Unsigned.h"
#include "sml_types/_Unsigned32.h"
#include "sml_types/_Unsigned64.h"

namespace {

using namespace comptest;

// ---------------------------------------------------------------------------
// T_SML_Time

struct TTimeCase {
  // Hex text that FromHex turns into bytes. In a TL byte the upper digit is the type and the lower
  // one the length, the TL byte itself included: 62 05 is an unsigned number with one data byte.
  const char* Pdu;
  int32_t Tag;
  const char* AlternativeClass;
  // 64 bits wide and signed, so that 4294967295, the largest T_Unsigned32, can be listed without
  // turning negative.
  int64_t Value;
  // Differs from Pdu when the input spends more bytes on the tag than its value needs; the number
  // after it is already in shortest form in these cases.
  const char* Written;  // the PDU written back
  const char* Line;     // the alternative's line inside ValTime
};

// The first row in bytes: 72 opens a list of two, 62 01 is the tag 1, and 63 04 D2 is an unsigned
// number of two data bytes, 0x04D2 = 1234. In the row with tag bytes 01 00 00 00 02 the leading 01
// lies above the low 32 bits and is dropped, which leaves tag 2.
const TTimeCase TimeCases[] = {
    {"72 62 01 63 04 D2", 1, "T_Unsigned32", 1234, "72 62 01 63 04 D2",
     "  <SecIndex Value = \"1234\" />"},
    {"72 62 02 63 01 2C", 2, "T_SML_TimeStamp", 300, "72 62 02 63 01 2C",
     "  <TimeStamp Value = \"300\" />"},
    // A tag in more bytes than needed is written back in its shortest form.
    {"72 63 00 01 63 04 D2", 1, "T_Unsigned32", 1234, "72 62 01 63 04 D2",
     "  <SecIndex Value = \"1234\" />"},
    // Only the low 32 bits of a wider tag count.
    {"72 66 01 00 00 00 02 62 05", 2, "T_SML_TimeStamp", 5, "72 62 02 62 05",
     "  <TimeStamp Value = \"5\" />"},
    {"72 69 FF FF FF FF 00 00 00 01 65 FF FF FF FF", 1, "T_Unsigned32", 4294967295,
     "72 62 01 65 FF FF FF FF", "  <SecIndex Value = \"4294967295\" />"},
};

TEST(TimeChoice, ReadsEitherAlternativeAndWritesItsShortestForm) {
  for (const TTimeCase& c : TimeCases) {
    SCOPED_TRACE(c.Pdu);
    const std::string xml = Lines({"<ValTime>", c.Line, "</ValTime>"});
    const auto time = FromPdu<T_SML_Time>(xmlValTime, FromHex(c.Pdu));
    EXPECT_EQ(time->Tag, c.Tag);
    // The lines below dereference Value, so a null must end the test here; the remaining cases are
    // then not run.
    ASSERT_NE(time->Value, nullptr);
    EXPECT_STREQ(time->Value->ClassName(), c.AlternativeClass);
    // The PDU carries no element name. The alternative gets its identifier from the tag, and that
    // identifier later decides the element written inside ValTime.
    EXPECT_EQ(time->Value->XMLId, c.Tag == 1 ? xmlSecIndex : xmlTimeStamp);
    // The cast is unchecked and relies on both time alternatives deriving from TSMLNumeric. An
    // alternative that is not numeric would need its own comparison here.
    EXPECT_EQ(static_cast<TSMLNumeric&>(*time->Value).Value, c.Value);
    EXPECT_EQ(ToHex(PduOf(*time)), c.Written);
    EXPECT_EQ(XmlOf(*time), xml);
    // Starts from Written and not from Pdu: a tag given as 63 00 01 comes back as 62 01, so only
    // the shortest form can reproduce itself byte for byte.
    ExpectRoundTrips<T_SML_Time>(xmlValTime, FromHex(c.Written), xml);
  }
}

// One input and the outcome that reading it must give, shared by the PDU failure tests of both
// choices. PduError carries the byte index next to the text; Plain is a failure without an index.
struct TFailureCase {
  const char* Input;
  TOutcome Expected;
};

// The index is the number of bytes consumed when the failure is raised. A bad TL field of the tag
// gives 2 (list header and TL byte). An illegal tag is noticed only after its data: 72 62 03 gives
// 3, and four data bytes give 1 + 1 + 4 = 6. The tag needs 1 to 8 data bytes, so 61 (none) and 6A
// (nine) are refused at the TL byte. The range failure of T_Unsigned32 comes without an index.
TEST(TimeChoice, PduFailuresNameTheChoiceAndCountTheBytesConsumed) {
  const TFailureCase cases[] = {
      {"73 62 01 62 05", PduError("Expected 0x72 found 0x73", 1)},
      {"72 52 01 62 05", PduError("\"T_SML_Time\" illegal TLField", 2)},
      {"72 D2 01 62 05", PduError("\"T_SML_Time\" illegal TLField", 2)},
      {"72 61 62 05", PduError("\"T_SML_Time\" illegal TLField", 2)},
      {"72 6A 00 00 00 00 00 00 00 00 01 62 05", PduError("\"T_SML_Time\" illegal TLField", 2)},
      {"72 62 03 62 05", PduError("T_SML_Time.CreateFromPduStr : illegal Tag 3", 3)},
      {"72 62 00 62 05", PduError("T_SML_Time.CreateFromPduStr : illegal Tag 0", 3)},
      // The tag keeps its low 32 bits as a signed number.
      {"72 65 FF FF FF FF 62 05", PduError("T_SML_Time.CreateFromPduStr : illegal Tag -1", 6)},
      {"72 65 80 00 00 00 62 05",
       PduError("T_SML_Time.CreateFromPduStr : illegal Tag -2147483648", 6)},
      {"72 69 80 00 00 00 00 00 00 00 62 05",
       PduError("T_SML_Time.CreateFromPduStr : illegal Tag 0", 10)},
      {"72 66 01 00 00 00 03 62 05", PduError("T_SML_Time.CreateFromPduStr : illegal Tag 3", 7)},
      // Failures of the alternative are its own.
      {"72 62 01 52 05", PduError("\"T_Unsigned32\" illegal TLField", 4)},
      {"72 62 02 53 00 05", PduError("\"T_SML_TimeStamp\" illegal TLField", 4)},
      {"72 62 01 66 01 00 00 00 00", Plain("\"T_Unsigned32\" value 4294967296 out of range")},
      // The data ends.
      {"", PduError("Wrong encoding in pdu", 0)},
      {"72", PduError("Wrong encoding in pdu", 1)},
      {"72 63 00", PduError("Wrong encoding in pdu", 3)},
      {"72 62 01", PduError("Wrong encoding in pdu", 3)},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.Input);
    EXPECT_EQ(PduReadOutcome<T_SML_Time>(xmlValTime, FromHex(c.Input)), c.Expected);
  }
}

// In the first input 74, 72, 62 and 03 are consumed, which gives 4, where the same time read alone
// gives 3. In the second the wrong list header is the second byte, hence 2 and not 1.
TEST(TimeChoice, ByteIndexCountsFromTheStartOfTheBlock) {
  // The time is the first field of a period entry: the index counts the
  // entry's header as well.
  EXPECT_EQ(PduReadOutcome<T_SML_ProfObjPeriodEntry>(xml_SML_ProfObjPeriodEntry,
                                                     FromHex("74 72 62 03 62 05 62 00 70 01")),
            PduError("T_SML_Time.CreateFromPduStr : illegal Tag 3", 4));
  EXPECT_EQ(PduReadOutcome<T_SML_ProfObjPeriodEntry>(xml_SML_ProfObjPeriodEntry,
                                                     FromHex("74 71 62 01 62 05 62 00 70 01")),
            PduError("Expected 0x72 found 0x71", 2));
}

// ---------------------------------------------------------------------------
// T_SML_Value

struct TValueCase {
  const char* Pdu;
  // Equals bits 4 to 6 of the first TL byte: 0x52 gives 5, and 0x80 gives 0 because bit 7 is
  // masked out. Unlike the tag of a time it has no bytes of its own in the PDU.
  int32_t Tag;
  const char* AlternativeClass;
  const char* Written;
  // Compared as exact text, blanks included: the numeric alternatives write Value = "5", while the
  // boolean and the octet string write Value="01" without blanks around the equals sign.
  const char* Line;  // the alternative's line inside Value
};

// Numbers shrink to the fewest bytes that keep value and sign: -129 arrives as FF FF FF 7F and
// leaves as FF 7F, since one signed byte ends at -128. A boolean keeps its byte, so FF is not
// turned into 01. The lengths of 81 01 join to 0x11 = 17, two TL bytes and 15 data bytes; with a
// single TL byte the total would be 16, too much for one hex digit, so the long form stays.
const TValueCase ValueCases[] = {
    {"62 05", 6, "T_Unsigned", "62 05", "  <UnsignedValue Value = \"5\" />"},
    {"63 00 05", 6, "T_Unsigned", "62 05", "  <UnsignedValue Value = \"5\" />"},
    {"69 7F FF FF FF FF FF FF FF", 6, "T_Unsigned", "69 7F FF FF FF FF FF FF FF",
     "  <UnsignedValue Value = \"9223372036854775807\" />"},
    {"52 FB", 5, "T_Integer", "52 FB", "  <IntegerValue Value = \"-5\" />"},
    {"55 FF FF FF 7F", 5, "T_Integer", "53 FF 7F", "  <IntegerValue Value = \"-129\" />"},
    {"42 01", 4, "T_Boolean", "42 01", "  <BooleanValue Value=\"01\" />"},
    {"42 FF", 4, "T_Boolean", "42 FF", "  <BooleanValue Value=\"FF\" />"},
    {"03 41 42", 0, "T_OctetString", "03 41 42", "  <OctetStringValue Value=\"\\AB\" />"},
    {"03 01 02", 0, "T_OctetString", "03 01 02", "  <OctetStringValue Value=\"0x0102\" />"},
    // A value is never absent: 01 is the empty octet string.
    {"01", 0, "T_OctetString", "01", "  <OctetStringValue Value=\"\" />"},
    // Bit 7 plays no part in the choice: a TL field of two bytes.
    {"80 01", 0, "T_OctetString", "01", "  <OctetStringValue Value=\"\" />"},
    {"81 01 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F", 0, "T_OctetString",
     "81 01 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F",
     "  <OctetStringValue Value=\"\\ABCDEFGHIJKLMNO\" />"},
};

// Checks the tag, the class behind it and both written forms. The round trip again starts from the
// written bytes, because inputs such as 63 00 05 or 80 01 are not reproduced as they came.
TEST(ValueChoice, TypeBitsOfTheTLFieldChooseTheAlternative) {
  for (const TValueCase& c : ValueCases) {
    SCOPED_TRACE(c.Pdu);
    const std::string xml = Lines({"<Value>", c.Line, "</Value>"});
    const auto value = FromPdu<T_SML_Value>(xmlValue, FromHex(c.Pdu));
    EXPECT_EQ(value->Tag, c.Tag);
    ASSERT_NE(value->Value, nullptr);
    EXPECT_STREQ(value->Value->ClassName(), c.AlternativeClass);
    EXPECT_EQ(ToHex(PduOf(*value)), c.Written);
    EXPECT_EQ(XmlOf(*value), xml);
    ExpectRoundTrips<T_SML_Value>(xmlValue, FromHex(c.Written), xml);
  }
}

// The choice peeks at the TL byte without consuming it, so its own failure stands at 0; once an
// alternative has read that byte, the failure stands at 1. The masking explains the reported
// types: 0xB3 gives 3 and 0xF1 gives 7, whereas 0xC2 gives 4 and so goes on to T_Boolean. Eight
// data bytes starting with 80 are read as the lowest signed 64-bit number, which both T_Unsigned
// and T_Integer refuse as out of range.
TEST(ValueChoice, PduFailures) {
  const TFailureCase cases[] = {
      // Types that name no alternative; the TL byte is only looked at.
      {"71 62 05", PduError("T_SML_Value.CreateFromPduStr : illegal Tag 7", 0)},
      {"F1 62 05", PduError("T_SML_Value.CreateFromPduStr : illegal Tag 7", 0)},
      {"12 00", PduError("T_SML_Value.CreateFromPduStr : illegal Tag 1", 0)},
      {"23 00 00", PduError("T_SML_Value.CreateFromPduStr : illegal Tag 2", 0)},
      {"B3 00 00", PduError("T_SML_Value.CreateFromPduStr : illegal Tag 3", 0)},
      // Bit 7 set with type 4, 5 or 6 reaches the alternative, which refuses it.
      {"C2 01", PduError("\"T_Boolean\" wrong TLField. Expected=0x42, found=0xC2", 1)},
      {"43 01 02", PduError("\"T_Boolean\" wrong TLField. Expected=0x42, found=0x43", 1)},
      {"D2 05", PduError("\"T_Integer\" illegal TLField", 1)},
      {"E2 05", PduError("\"T_Unsigned\" illegal TLField", 1)},
      {"51", PduError("\"T_Integer\" illegal TLField", 1)},
      {"69 80 00 00 00 00 00 00 00",
       Plain("\"T_Unsigned\" value -9223372036854775808 out of range")},
      {"59 80 00 00 00 00 00 00 00",
       Plain("\"T_Integer\" value -9223372036854775808 out of range")},
      {"", PduError("Wrong encoding in pdu", 0)},
      {"63 05", PduError("Wrong encoding in pdu", 2)},
      {"04 41", PduError("Wrong encoding in pdu", 2)},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.Input);
    EXPECT_EQ(PduReadOutcome<T_SML_Value>(xmlValue, FromHex(c.Input)), c.Expected);
  }
  // Inside a value entry the inspected byte is still not counted.
  EXPECT_EQ(PduReadOutcome<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("72 71 01")),
            PduError("T_SML_Value.CreateFromPduStr : illegal Tag 7", 1));
}

// ---------------------------------------------------------------------------
// XML of both choices

struct TXmlCase {
  const char* Name;
  // A pointer to an instance of XmlReadOutcome, so that one table can hold cases for both choice
  // classes; the class to read is fixed by the template argument in the row.
  TOutcome (*Read)(TXMLId, std::string_view);
  // The identifier of the wrapping element that the reader expects, and the name that appears in
  // the start tag and stop tag failures.
  TXMLId Id;
  const char* Xml;
  TOutcome Expected;
};

// The failure text tells how far reading got. Without a usable alternative after the start tag it
// is an illegal choice, even when the stop tag follows at once. After one alternative only the
// stop tag is accepted, so a second alternative is reported as a missing stop tag.
const TXmlCase XmlCases[] = {
    // Accepted in any case of the names, with the value element's own stop tag
    // missing, and with blanks and comments between the tags.
    {"time, another case", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<valtime><SECINDEX value=\"5\"/></VALTIME>", NoFailure()},
    {"time, comments", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ValTime> // seconds\r\n (* index *) <SecIndex Value=\"5\"> </ValTime>", NoFailure()},
    {"value, hex number", XmlReadOutcome<T_SML_Value>, xmlValue,
     "<Value><IntegerValue Value=\"-0x10\"/></Value>", NoFailure()},
    // The wrapper holds no alternative, or an element of another choice.
    {"time, empty wrapper", XmlReadOutcome<T_SML_Time>, xmlValTime, "<ValTime></ValTime>",
     Plain("T_SML_Time.CreateFromXml : illegal choice")},
    {"time, value alternative", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ValTime><UnsignedValue Value=\"5\"/></ValTime>",
     Plain("T_SML_Time.CreateFromXml : illegal choice")},
    {"value, time alternative", XmlReadOutcome<T_SML_Value>, xmlValue,
     "<Value><SecIndex Value=\"5\"/></Value>", Plain("T_SML_Value.CreateFromXml : illegal choice")},
    {"value, text inside", XmlReadOutcome<T_SML_Value>, xmlValue, "<Value>5</Value>",
     Plain("T_SML_Value.CreateFromXml : illegal choice")},
    {"value, end of text", XmlReadOutcome<T_SML_Value>, xmlValue, "<Value>",
     Plain("T_SML_Value.CreateFromXml : illegal choice")},
    // The first alternative test looks the name up.
    {"time, unknown name", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ValTime><Seconds Value=\"5\"/></ValTime>", Plain("'Seconds' unknown identifier")},
    // The wrapping element.
    {"time, no wrapper", XmlReadOutcome<T_SML_Time>, xmlValTime, "<SecIndex Value=\"5\"/>",
     Plain("Start tag \"ValTime\" expected")},
    {"time, other wrapper", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ActTime><SecIndex Value=\"5\"/></ActTime>", Plain("Start tag \"ValTime\" expected")},
    {"time, two alternatives", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ValTime><SecIndex Value=\"5\"/><TimeStamp Value=\"6\"/></ValTime>",
     Plain("Stop tag \"ValTime\" expected")},
    {"time, no stop tag", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ValTime><SecIndex Value=\"5\"/>", Plain("Stop tag \"ValTime\" expected")},
    {"value, alternative with its own stop tag", XmlReadOutcome<T_SML_Value>, xmlValue,
     "<Value><UnsignedValue Value=\"5\"></UnsignedValue></Value>",
     Plain("Stop tag \"Value\" expected")},
    // Failures of the alternative are its own.
    {"time, out of range", XmlReadOutcome<T_SML_Time>, xmlValTime,
     "<ValTime><SecIndex Value=\"4294967296\"/></ValTime>",
     Plain("\"T_Unsigned32\" value 4294967296 out of range")},
    {"value, no number", XmlReadOutcome<T_SML_Value>, xmlValue, "<Value><UnsignedValue/></Value>",
     Plain("\"Value\" numeric value expected")},
};

TEST(ChoiceXml, WrapperAroundExactlyOneAlternative) {
  for (const TXmlCase& c : XmlCases) {
    SCOPED_TRACE(c.Name);
    // For the accepted rows this shows only that reading does not fail; what was read is not
    // looked at here.
    EXPECT_EQ(c.Read(c.Id, c.Xml), c.Expected);
  }
}

// XML carries no tag number, so Tag must follow from the element name found. TimeStamp gives 2,
// and writing the object as a PDU puts that 2 in as 62 02. OctetStringValue gives 0, and its "0x"
// without digits is an empty string, written as 01.
TEST(ChoiceXml, AlternativesAreTestedInTableOrder) {
  const auto time = FromXml<T_SML_Time>(xmlValTime, "<ValTime><TimeStamp Value=\"7\"/></ValTime>");
  EXPECT_EQ(time->Tag, 2);
  EXPECT_EQ(ToHex(PduOf(*time)), "72 62 02 62 07");
  const auto value =
      FromXml<T_SML_Value>(xmlValue, "<Value><OctetStringValue Value=\"0x\"/></Value>");
  EXPECT_EQ(value->Tag, 0);
  EXPECT_EQ(ToHex(PduOf(*value)), "01");
}

// Under xmlIgnore, the identifier of a list element that is a choice, there is
// no wrapping element in either direction.
TEST(ChoiceXml, IgnoredIdentifierReadsAndWritesTheAlternativeAlone) {
  const auto value = FromXml<T_SML_Value>(xmlIgnore, "<UnsignedValue Value=\"9\"/>");
  EXPECT_EQ(value->Tag, 6);
  EXPECT_EQ(XmlOf(*value), Lines({"<UnsignedValue Value = \"9\" />"}));
  // The identifier matters for XML only: the PDU read under xmlIgnore still has its list header
  // and its tag.
  const auto time = FromPdu<T_SML_Time>(xmlIgnore, FromHex("72 62 01 62 09"));
  // The second argument is the indentation level. With no wrapper around it, the alternative
  // stands at that level itself, here two blanks for level 1.
  EXPECT_EQ(XmlOf(*time, 1), Lines({"  <SecIndex Value = \"9\" />"}));
}

// ---------------------------------------------------------------------------
// SetValue

struct TSetValueCase {
  const char* Name;
  // Builds a new object for each run, since a successful SetValue takes it over. A null pointer
  // here stands for passing a null value.
  std::unique_ptr<TBase> (*Make)();
  int32_t Tag;       // of the alternative taken; unused when it fails
  const char* Text;  // the failure's text, or null
};

// The lambdas in the tables have a deduced return type, which must be exactly unique_ptr<TBase>
// for them to convert to the Make pointer. This helper does that widening; returning the result of
// Create directly would not give that type.
template <class T>
std::unique_ptr<TBase> Make(TXMLId Id) {
  return T::Create(Id);
}

// Tries each value on a newly read choice, so that one case cannot affect the next. Pdu must
// already be in shortest form, because after a refusal the choice is written and compared with it,
// and OldTag must be the tag that Pdu yields.
template <class Choice>
void RunSetValueCases(const std::string& Pdu, int32_t OldTag,
                      std::initializer_list<TSetValueCase> Cases) {
  for (const TSetValueCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    auto choice = FromPdu<Choice>(xmlParameterValue, FromHex(Pdu));
    // Kept for comparing addresses only. After a successful SetValue the choice holds another
    // object, so this pointer must not be dereferenced.
    TBase* const old = choice->Value.get();
    std::unique_ptr<TBase> value = c.Make ? c.Make() : nullptr;
    TBase* const given = value.get();
    // Read before the call, because value is null once the choice has taken the object.
    const TXMLId givenId = value ? value->XMLId : xmlNull;
    // The move only offers the object. Value is captured by reference so that the checks below can
    // see whether SetValue took it or, on a refusal, left it with the caller.
    const TOutcome outcome = OutcomeOf([&] { choice->SetValue(std::move(value)); });
    if (c.Text) {
      EXPECT_EQ(outcome, Plain(c.Text));
      // Nothing changed: the choice keeps its alternative, the caller its object.
      EXPECT_EQ(choice->Tag, OldTag);
      EXPECT_EQ(choice->Value.get(), old);
      EXPECT_EQ(value.get(), given);
      // Passing Pdu through FromHex and ToHex puts it in the same notation as the left side, so
      // its spacing in the table does not matter.
      EXPECT_EQ(ToHex(PduOf(*choice)), ToHex(FromHex(Pdu)));
    } else {
      EXPECT_EQ(outcome, NoFailure());
      EXPECT_EQ(choice->Tag, c.Tag);
      // The same address as before the call: the object itself is taken over, not a copy of it.
      EXPECT_EQ(choice->Value.get(), given);
      EXPECT_EQ(value, nullptr);
      // SetValue leaves the identifier of the object alone, so the caller must create it with the
      // one that suits the alternative.
      EXPECT_EQ(choice->Value->XMLId, givenId);
    }
  }
}

// The class decides, not the identifier: T_Unsigned64 and T_SML_Time are refused although they
// carry xmlSecIndex, which the accepted T_Unsigned32 carries too.
TEST(ChoiceSetValue, TimeTakesItsTwoClassesOnly) {
  RunSetValueCases<T_SML_Time>(
      "72 62 01 62 05", 1,
      {{"timestamp", [] { return Make<T_SML_TimeStamp>(xmlTimeStamp); }, 2, nullptr},
       {"seconds index", [] { return Make<T_Unsigned32>(xmlSecIndex); }, 1, nullptr},
       {"other unsigned", [] { return Make<T_Unsigned64>(xmlSecIndex); }, 0,
        "T_SML_Time.CreateFromXml : illegal value type"},
       {"a time itself", [] { return Make<T_SML_Time>(xmlSecIndex); }, 0,
        "T_SML_Time.CreateFromXml : illegal value type"},
       {"null", nullptr, 0, "T_SML_Time.CreateFromXml : illegal value type"}});
}

// The start value is already an unsigned number, so in the unsigned case the tag stays 6 and only
// the address check shows that the object was replaced. T_Unsigned32 is refused although
// T_Unsigned is accepted.
TEST(ChoiceSetValue, ValueTakesItsFourClassesOnly) {
  RunSetValueCases<T_SML_Value>(
      "62 05", 6,
      {{"octet string", [] { return Make<T_OctetString>(xmlOctetStringValue); }, 0, nullptr},
       {"boolean", [] { return Make<T_Boolean>(xmlBooleanValue); }, 4, nullptr},
       {"integer", [] { return Make<T_Integer>(xmlIntegerValue); }, 5, nullptr},
       {"unsigned", [] { return Make<T_Unsigned>(xmlUnsignedValue); }, 6, nullptr},
       {"signature", [] { return Make<T_SML_Signature>(xmlOctetStringValue); }, 0,
        "T_SML_Value.CreateFromXml : illegal value type"},
       {"unsigned 32", [] { return Make<T_Unsigned32>(xmlUnsignedValue); }, 0,
        "T_SML_Value.CreateFromXml : illegal value type"},
       {"null", nullptr, 0, "T_SML_Value.CreateFromXml : illegal value type"}});
}

// The start PDU nests two choices: 72 62 04 selects alternative 4, a time, and 72 62 01 62 07 is
// that time with its own tag 1 and the value 7. A bare T_Unsigned is refused, not wrapped in a
// T_SML_Value on the way.
TEST(ChoiceSetValue, ParameterValueTakesItsFourClassesOnly) {
  RunSetValueCases<T_SML_ProcParValue>(
      "72 62 04 72 62 01 62 07", 4,
      {{"value", [] { return Make<T_SML_Value>(xmlSMLValue); }, 1, nullptr},
       {"period entry", [] { return Make<T_SML_PeriodEntry>(xmlSMLPeriodEntry); }, 2, nullptr},
       {"tuple entry", [] { return Make<T_SML_TupleEntry>(xmlSMLTupleEntry); }, 3, nullptr},
       {"time", [] { return Make<T_SML_Time>(xmlSMLTime); }, 4, nullptr},
       {"value entry", [] { return Make<T_SML_ValueEntry>(xmlSMLValue); }, 0,
        "T_SML_ProcParValue.CreateFromXml : illegal value type"},
       {"unsigned", [] { return Make<T_Unsigned>(xmlSMLValue); }, 0,
        "T_SML_ProcParValue.CreateFromXml : illegal value type"},
       {"null", nullptr, 0, "T_SML_ProcParValue.CreateFromXml : illegal value type"}});
}

TEST(ChoiceSetValue, TheNewAlternativeIsWrittenInBothForms) {
  auto value = FromPdu<T_SML_Value>(xmlValue, FromHex("62 05"));
  auto flag = T_Boolean::Create(xmlBooleanValue);
  // Must be set before the move below, which leaves flag null.
  flag->Value = 1;
  value->SetValue(std::move(flag));
  EXPECT_EQ(ToHex(PduOf(*value)), "42 01");
  EXPECT_EQ(XmlOf(*value), Lines({"<Value>", "  <BooleanValue Value=\"01\" />", "</Value>"}));

  auto time = FromPdu<T_SML_Time>(xmlValTime, FromHex("72 62 01 62 05"));
  auto stamp = T_SML_TimeStamp::Create(xmlTimeStamp);
  stamp->Value = 300;
  time->SetValue(std::move(stamp));
  // The tag byte has changed from 01 to 02 along with the alternative, and 300 = 0x012C takes two
  // data bytes, hence 63.
  EXPECT_EQ(ToHex(PduOf(*time)), "72 62 02 63 01 2C");
}

// ---------------------------------------------------------------------------
// The default object: Tag 0 and no alternative; it cannot be written.

TEST(ChoiceDefault, HoldsNoAlternativeAndFailsToWritePlainly) {
  const auto time = T_SML_Time::Create(xmlValTime);
  const auto value = T_SML_Value::Create(xmlValue);
  const auto parameter = T_SML_ProcParValue::Create(xmlParameterValue);
  // The casts give the list one element type; three different pointer types could not be deduced.
  // The loop borrows the pointers, and the objects above own themselves until the test ends.
  for (TChoice* c : {static_cast<TChoice*>(time.get()), static_cast<TChoice*>(value.get()),
                     static_cast<TChoice*>(parameter.get())}) {
    SCOPED_TRACE(c->ClassName());
    EXPECT_EQ(c->Tag, 0);
    EXPECT_EQ(c->Value, nullptr);
    TPduWrapper pdu;
    // Only the kind is compared, so the wording of the failure is left open.
    EXPECT_EQ(OutcomeOf([&] { c->ToPdu(pdu); }).Kind, TOutcome::okPlain);
    // The failure comes before anything is written: not even a list header is left in the buffer.
    EXPECT_EQ(pdu.Position(), 0);
    TScriptStream stream;
    EXPECT_EQ(OutcomeOf([&] { c->ToXML(stream); }).Kind, TOutcome::okPlain);
  }
}

}  // namespace
