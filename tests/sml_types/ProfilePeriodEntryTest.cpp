// The profile period entry and its list: both round trips, the failures that
// name them, and the default object that only the list reader's probe makes.
#include <gtest/gtest.h>

#include <string>

#include "CompositeTestSupport.h"
#include "sml_types/_ListOf_SML_ProfObjPeriodEntry.h"
#include "sml_types/_SML_ProfObjPeriodEntry.h"

namespace {

using namespace comptest;

// A list of four: the time as a choice (72) with tag 1 and second index 1, the status 0, an empty
// value list (70) and no signature (01). It is ten bytes long, a length that the index expected
// for a second list entry relies on.
const char* const MinimalEntryPdu = "74 72 62 01 62 01 62 00 70 01";

TEST(ProfObjPeriodEntry, MinimalEntryRoundTrips) {
  const auto entry = ExpectRoundTrips<T_SML_ProfObjPeriodEntry>(
      xml_SML_ProfObjPeriodEntry, FromHex(MinimalEntryPdu),
      Lines({"<_SML_ProfObjPeriodEntry>", "  <ValTime>", "    <SecIndex Value = \"1\" />",
             "  </ValTime>", "  <Status Value = \"0\" />", "  <ValueList Qty = \"0\" >",
             "  </ValueList>", "</_SML_ProfObjPeriodEntry>"}));
  // The value list is mandatory, so no values means an empty list object, whereas the optional
  // signature is null when absent.
  ASSERT_NE(entry->ValueList, nullptr);
  EXPECT_TRUE(entry->ValueList->Elements.empty());
  EXPECT_EQ(entry->PeriodSignature, nullptr);
}

// Covers what the minimal entry leaves out. The time stamp 65 60 00 00 00 is 0x60000000 =
// 1610612736, and the status 63 01 00 is 256 in two data bytes. Of the two value entries the first
// ends in 01 for no signature, the second has one. Octet strings of printable text appear as \AB,
// others in the 0x form.
TEST(ProfObjPeriodEntry, FullEntryRoundTrips) {
  ExpectRoundTrips<T_SML_ProfObjPeriodEntry>(
      xml_SML_ProfObjPeriodEntry,
      FromHex("74 72 62 02 65 60 00 00 00 63 01 00 72 72 62 05 01 72 03 41 42 03 01 02 "
              "05 01 02 03 04"),
      Lines({"<_SML_ProfObjPeriodEntry>",
             "  <ValTime>",
             "    <TimeStamp Value = \"1610612736\" />",
             "  </ValTime>",
             "  <Status Value = \"256\" />",
             "  <ValueList Qty = \"2\" >",
             "    <_SML_ValueEntry>",
             "      <Value>",
             "        <UnsignedValue Value = \"5\" />",
             "      </Value>",
             "    </_SML_ValueEntry>",
             "    <_SML_ValueEntry>",
             "      <Value>",
             "        <OctetStringValue Value=\"\\AB\" />",
             "      </Value>",
             "      <ValueSignature Value=\"0x0102\" />",
             "    </_SML_ValueEntry>",
             "  </ValueList>",
             "  <PeriodSignature Value=\"0x01020304\" />",
             "</_SML_ProfObjPeriodEntry>"}));
}

// 71 in front of the ten bytes makes a list of one. The entry's XML is the same as on its own, one
// step further in.
TEST(ProfObjPeriodEntry, ListOfOneEntryRoundTrips) {
  const auto list = ExpectRoundTrips<T_ListOf_SML_ProfObjPeriodEntry>(
      xmlPeriodList, FromHex("71") + FromHex(MinimalEntryPdu),
      Lines({"<PeriodList Qty = \"1\" >", "  <_SML_ProfObjPeriodEntry>", "    <ValTime>",
             "      <SecIndex Value = \"1\" />", "    </ValTime>", "    <Status Value = \"0\" />",
             "    <ValueList Qty = \"0\" >", "    </ValueList>", "  </_SML_ProfObjPeriodEntry>",
             "</PeriodList>"}));
  ASSERT_EQ(list->Elements.size(), 1u);
  EXPECT_STREQ(list->Elements[0]->ClassName(), "T_SML_ProfObjPeriodEntry");
  // The list passes its elements their own tag, not the PeriodList tag it was read under.
  EXPECT_EQ(list->Elements[0]->XMLId, xml_SML_ProfObjPeriodEntry);
}

// Rows mix the entry with its list, and PDU input with XML, which works because the readers have
// the same signature.
struct TFailureCase {
  const char* Name;
  TOutcome (*Read)(TXMLId, std::string_view);
  TXMLId Id;
  std::string Input;
  TOutcome Expected;
};

TEST(ProfObjPeriodEntry, FailuresNameTheEntryTheListOrTheFieldClass) {
  // In "second entry of 3" the list header, the ten bytes of the first entry and the header 73
  // make index 12. In "signature cut off" 03 promises two data bytes but one is left, and the
  // index 11 is the end of the input. A status with the top bit set comes out negative and is
  // refused, so the largest accepted value is below 2^63. The value list may be empty but not
  // absent, hence the failure on 01.
  const TFailureCase cases[] = {
      {"entry of 5", PduReadOutcome<T_SML_ProfObjPeriodEntry>, xml_SML_ProfObjPeriodEntry,
       FromHex("75 72 62 01 62 01 62 00 70 01 01"),
       PduError("\"T_SML_ProfObjPeriodEntry\" : Wrong number of elements. Expected=4, found=5.",
                1)},
      {"entry not a list", PduReadOutcome<T_SML_ProfObjPeriodEntry>, xml_SML_ProfObjPeriodEntry,
       FromHex("64 01 02 03"),
       PduError("\"T_SML_ProfObjPeriodEntry\" : illegal Sequence TLField 0x64", 1)},
      {"status of 8 bytes, top bit set", PduReadOutcome<T_SML_ProfObjPeriodEntry>,
       xml_SML_ProfObjPeriodEntry, FromHex("74 72 62 01 62 01 69 80 00 00 00 00 00 00 00 70 01"),
       Plain("\"T_Unsigned64\" value -9223372036854775808 out of range")},
      {"value list not a list", PduReadOutcome<T_SML_ProfObjPeriodEntry>,
       xml_SML_ProfObjPeriodEntry, FromHex("74 72 62 01 62 01 62 00 01 01"),
       Plain("\"T_ListOf_SML_ValueEntry\" illegal TLField")},
      {"signature cut off", PduReadOutcome<T_SML_ProfObjPeriodEntry>, xml_SML_ProfObjPeriodEntry,
       FromHex("74 72 62 01 62 01 62 00 70 03 01"), PduError("Wrong encoding in pdu", 11)},
      {"period list not a list", PduReadOutcome<T_ListOf_SML_ProfObjPeriodEntry>, xmlPeriodList,
       FromHex("02 41"), Plain("\"T_ListOf_SML_ProfObjPeriodEntry\" illegal TLField")},
      {"second entry of 3", PduReadOutcome<T_ListOf_SML_ProfObjPeriodEntry>, xmlPeriodList,
       FromHex("72") + FromHex(MinimalEntryPdu) + FromHex("73 72 62 01 62 01 62 00"),
       PduError("\"T_SML_ProfObjPeriodEntry\" : Wrong number of elements. Expected=4, found=3.",
                12)},
      {"period entries of a profile list", XmlReadOutcome<T_ListOf_SML_ProfObjPeriodEntry>,
       xmlPeriodList,
       "<PeriodList Qty=\"1\"><_SML_PeriodEntry><ObjName Value=\"0x01\"/><SMLUnit Value=\"1\"/>"
       "<Scaler Value=\"0\"/><Value><UnsignedValue Value=\"1\"/></Value></_SML_PeriodEntry>"
       "</PeriodList>",
       Plain("Start tag \"_SML_ProfObjPeriodEntry\" expected")},
      {"mandatory value list missing", XmlReadOutcome<T_SML_ProfObjPeriodEntry>,
       xml_SML_ProfObjPeriodEntry,
       "<_SML_ProfObjPeriodEntry><ValTime><SecIndex Value=\"1\"/></ValTime>"
       "<Status Value=\"0\"/><PeriodSignature Value=\"0x01\"/></_SML_ProfObjPeriodEntry>",
       Plain("Start tag \"ValueList\" expected")},
      {"status out of range", XmlReadOutcome<T_SML_ProfObjPeriodEntry>, xml_SML_ProfObjPeriodEntry,
       "<_SML_ProfObjPeriodEntry><ValTime><SecIndex Value=\"1\"/></ValTime>"
       "<Status Value=\"-1\"/><ValueList Qty=\"0\"></ValueList></_SML_ProfObjPeriodEntry>",
       Plain("\"T_Unsigned64\" value -1 out of range")},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Read(c.Id, c.Input), c.Expected);
  }
}

// The new entry has its three mandatory parts, but a time is a choice and nothing is chosen yet.
TEST(ProfObjPeriodEntry, DefaultObjectNeedsATimeBeforeItCanBeWritten) {
  auto entry = T_SML_ProfObjPeriodEntry::Create(xml_SML_ProfObjPeriodEntry);
  ASSERT_NE(entry->ValTime, nullptr);
  // The choice object exists while its alternative is null; this is the part that makes the write
  // below fail.
  EXPECT_EQ(entry->ValTime->Value, nullptr);
  ASSERT_NE(entry->Status, nullptr);
  EXPECT_EQ(entry->Status->Value, 0);
  ASSERT_NE(entry->ValueList, nullptr);
  EXPECT_EQ(entry->ValueList->XMLId, xmlValueList);
  EXPECT_TRUE(entry->ValueList->Elements.empty());
  EXPECT_EQ(entry->PeriodSignature, nullptr);
  // Checks the kind of failure alone; the text is left open here.
  EXPECT_EQ(OutcomeOf([&] { PduOf(*entry); }).Kind, TOutcome::okPlain);

  // The second index is given its number first, because SetValue takes over ownership and index
  // must not be used afterwards. Under the tag xmlSecIndex the time is written with choice tag 1.
  auto index = T_Unsigned32::Create(xmlSecIndex);
  index->Value = 1;
  entry->ValTime->SetValue(std::move(index));
  // The same entry can be written after the failed attempt, and gives the bytes of the minimal
  // entry.
  EXPECT_EQ(ToHex(PduOf(*entry)), "74 72 62 01 62 01 62 00 70 01");
}

}  // namespace
