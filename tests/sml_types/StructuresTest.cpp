// The structure rule on the four inner structures: both round trips of each,
// the list header in its one- and two-byte forms and its failures, the
// absent-field byte 01 and the Optional wrapper, children out of place, and
// the default object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompositeTestSupport.h"
#include "sml_types/_SML_PeriodEntry.h"
#include "sml_types/_SML_ProfObjHeaderEntry.h"
#include "sml_types/_SML_Tree.h"
#include "sml_types/_SML_TupleEntry.h"
#include "sml_types/_SML_ValueEntry.h"

namespace {

using namespace comptest;

// ---------------------------------------------------------------------------
// Round trips

TEST(PeriodEntry, RoundTripsWithAndWithoutSignature) {
  // The first byte 75 is a list (7) of five fields. In a field's header byte the low four bits
  // count the header itself too: 03 AA BB is an octet string of two bytes, 62 1E the unsigned
  // number 30, 52 FF the signed number -1. The closing 01 stands for the absent signature, which
  // is why the XML has no line for it.
  const auto entry = ExpectRoundTrips<T_SML_PeriodEntry>(
      xml_SML_PeriodEntry, FromHex("75 03 AA BB 62 1E 52 FF 62 05 01"),
      Lines({"<_SML_PeriodEntry>", "  <ObjName Value=\"0xAABB\" />", "  <SMLUnit Value = \"30\" />",
             "  <Scaler Value = \"-1\" />", "  <Value>", "    <UnsignedValue Value = \"5\" />",
             "  </Value>", "</_SML_PeriodEntry>"}));
  EXPECT_EQ(entry->ObjName->Value, FromHex("AA BB"));
  EXPECT_EQ(entry->SMLUnit->Value, 30);
  EXPECT_EQ(entry->Scaler->Value, -1);
  // The tag of the value choice matches the upper half of the header byte it was read from: 62 05
  // gives 6 here, and an octet string gives 0 further down.
  EXPECT_EQ(entry->Value->Tag, 6);
  EXPECT_EQ(entry->ValueSignature, nullptr);

  // Empty and zero fields must still get their lines: an empty ObjName is written as Value="" and
  // the zeros as 0. The value is a boolean this time, 42 00, and the signature 04 01 02 03 carries
  // three bytes after its header.
  const auto signed_ = ExpectRoundTrips<T_SML_PeriodEntry>(
      xml_SML_PeriodEntry, FromHex("75 01 62 00 52 00 42 00 04 01 02 03"),
      Lines({"<_SML_PeriodEntry>", "  <ObjName Value=\"\" />", "  <SMLUnit Value = \"0\" />",
             "  <Scaler Value = \"0\" />", "  <Value>", "    <BooleanValue Value=\"00\" />",
             "  </Value>", "  <ValueSignature Value=\"0x010203\" />", "</_SML_PeriodEntry>"}));
  // The pointer is asserted, not just expected, because the next line reads through it; a null
  // would otherwise crash the run instead of failing this test.
  ASSERT_NE(signed_->ValueSignature, nullptr);
  EXPECT_EQ(signed_->ValueSignature->XMLId, xmlValueSignature);
  // A mandatory octet string of header 01 is present and empty.
  ASSERT_NE(signed_->ObjName, nullptr);
  EXPECT_EQ(signed_->ObjName->Value, "");
}

TEST(ValueEntry, UnsignedValueWithoutSignatureIsFiveLines) {
  // The header 63 leaves two bytes, 01 2C, and 1 * 256 + 44 gives 300. The value choice has its
  // own element in the XML but no bytes of its own in the PDU, so the list count is 2: value and
  // signature.
  const auto entry = ExpectRoundTrips<T_SML_ValueEntry>(
      xml_SML_ValueEntry, FromHex("72 63 01 2C 01"),
      Lines({"<_SML_ValueEntry>", "  <Value>", "    <UnsignedValue Value = \"300\" />",
             "  </Value>", "</_SML_ValueEntry>"}));
  EXPECT_EQ(entry->ValueSignature, nullptr);
}

TEST(ProfObjHeaderEntry, RoundTrips) {
  // The name's header 07 leaves six bytes, and FD read as a signed byte is -3. All three fields
  // are mandatory, so the last one has no form for absence.
  ExpectRoundTrips<T_SML_ProfObjHeaderEntry>(
      xml_SML_ProfObjHeaderEntry, FromHex("73 07 01 00 01 08 00 FF 62 1E 52 FD"),
      Lines({"<_SML_ProfObjHeaderEntry>", "  <ObjName Value=\"0x0100010800FF\" />",
             "  <SMLUnit Value = \"30\" />", "  <Scaler Value = \"-3\" />",
             "</_SML_ProfObjHeaderEntry>"}));
}

// The 23 fields of a tuple entry in PDU order, each with its bytes and line.
struct TTupleField {
  // Hex text for FromHex, the field's own header included, so that a field can be replaced or
  // dropped as a whole.
  const char* Pdu;
  // The field's lines at the indent they have inside the structure, without line ends; TupleXml
  // adds those.
  std::vector<const char*> Lines;
};

// A row's index, counted from 0, is how TuplePdu, TupleXml and the failure cases name a field: 2
// is Status, 21 Value_R3, 22 the last signature. Adding or moving a row shifts these numbers. Many
// values sit at an edge: 52 80 is -128, 53 FF 7F is -129 and needs its second byte, and 54 00 FF
// FF is 65535, whose leading zero byte keeps it from being read as negative. The octet string 41
// 42 is shown as the text \AB, while 01 02 is shown in hex.
const std::vector<TTupleField> TupleFields = {
    {"03 01 02", {"  <ServerId Value=\"0x0102\" />"}},
    {"72 62 01 62 05", {"  <Time>", "    <SecIndex Value = \"5\" />", "  </Time>"}},
    {"69 7F FF FF FF FF FF FF FF", {"  <Status Value = \"9223372036854775807\" />"}},
    {"62 1B", {"  <Unit_pA Value = \"27\" />"}},
    {"52 FF", {"  <Scaler_pA Value = \"-1\" />"}},
    {"53 01 00", {"  <Value_pA Value = \"256\" />"}},
    {"62 1D", {"  <Unit_R1 Value = \"29\" />"}},
    {"52 00", {"  <Scaler_R1 Value = \"0\" />"}},
    {"52 80", {"  <Value_R1 Value = \"-128\" />"}},
    {"62 1E", {"  <Unit_R4 Value = \"30\" />"}},
    {"52 01", {"  <Scaler_R4 Value = \"1\" />"}},
    {"59 7F FF FF FF FF FF FF FF", {"  <Value_R4 Value = \"9223372036854775807\" />"}},
    {"01", {"  <Signature_pA_R1_R4 Value=\"\" />"}},
    {"62 21", {"  <Unit_mA Value = \"33\" />"}},
    {"52 FE", {"  <Scaler_mA Value = \"-2\" />"}},
    {"54 00 FF FF", {"  <Value_mA Value = \"65535\" />"}},
    {"62 1F", {"  <Unit_R2 Value = \"31\" />"}},
    {"52 7F", {"  <Scaler_R2 Value = \"127\" />"}},
    {"53 FF 7F", {"  <Value_R2 Value = \"-129\" />"}},
    {"62 20", {"  <Unit_R3 Value = \"32\" />"}},
    {"52 80", {"  <Scaler_R3 Value = \"-128\" />"}},
    {"59 80 00 00 00 00 00 00 01", {"  <Value_R3 Value = \"-9223372036854775807\" />"}},
    {"03 41 42", {"  <Signature_mA_R2_R3 Value=\"\\AB\" />"}},
};

// The tuple entry's PDU with the given header, field Replaced's bytes
// replaced by Replacement when Replaced is not negative.
std::string TuplePdu(const char* Header = "F1 07", int Replaced = -1,
                     const char* Replacement = "") {
  // The default header F1 07 means 23 fields: the top bit of F1 announces a second byte, and the
  // low halves join to 1 * 16 + 7. The header is taken as given and not fitted to the fields, so a
  // caller can pass a wrong count on purpose.
  std::string out = FromHex(Header);
  // With Replaced at -1 no index matches and the table's bytes all stand. An empty Replacement
  // drops the field's bytes while the header still counts the field.
  for (int i = 0; i < static_cast<int>(TupleFields.size()); ++i)
    out += FromHex(i == Replaced ? Replacement : TupleFields[i].Pdu);
  return out;
}

// The tuple entry's XML with field Omitted's lines left out.
std::string TupleXml(int Omitted = -1) {
  // Every line, the two structure tags included, ends in CR LF; the round trip is given this text
  // as the expected XML, so a plain LF would not do.
  std::string out = "<_SML_TupleEntry>\r\n";
  for (int i = 0; i < static_cast<int>(TupleFields.size()); ++i)
    if (i != Omitted)
      for (const char* line : TupleFields[i].Lines) out += std::string(line) + "\r\n";
  return out + "</_SML_TupleEntry>\r\n";
}

TEST(TupleEntry, RoundTripsWithTwoByteHeader) {
  // The table must match the structure before the rest means anything: a missing or extra row
  // would otherwise show up as a confusing read failure.
  ASSERT_EQ(TupleFields.size(), 23u);
  const auto tuple = ExpectRoundTrips<T_SML_TupleEntry>(xml_SML_TupleEntry, TuplePdu(), TupleXml());
  // A count above 15 does not fit into the low half of one byte, so the writer has to use the
  // two-byte form. Five characters are two hex pairs and the blank between them.
  EXPECT_EQ(ToHex(PduOf(*tuple)).substr(0, 5), "F1 07");
  // This is one above the smallest 64-bit number; the smallest itself is refused, as the next test
  // shows for Value_pA.
  EXPECT_EQ(tuple->Value_R3->Value, -INT64_MAX);
  // The mandatory signature of header 01 is present and empty.
  ASSERT_NE(tuple->Signature_pA_R1_R4, nullptr);
  // The failure texts in the next test quote this same class name.
  EXPECT_STREQ(tuple->Signature_pA_R1_R4->ClassName(), "T_OctetString");
}

TEST(TupleEntry, FailuresInFieldsNameTheFieldClass) {
  struct TCase {
    // Index into TupleFields; Bytes takes the place of that row's bytes, and an empty Bytes
    // removes them.
    int Field;
    const char* Bytes;
    TOutcome Expected;
  };
  // The byte index in a PduError is the number of bytes read when the failure shows. For field 2
  // the header takes 2 bytes, ServerId 3 and Time 5, and the wrong header byte 52 is the eleventh.
  // For field 1 it is 2 + 3, then 72 and 62 03, which makes 8. Dropping the last field's 3 bytes
  // ends the data at the full size less 3. Values out of range, and the octet string's wrong
  // header, are reported without an index.
  const TCase cases[] = {
      // The signatures are plain octet strings, and named so.
      {12, "72", Plain("\"T_OctetString\" illegal TLField")},
      {22, "62 05", Plain("\"T_OctetString\" illegal TLField")},
      {2, "52 05", PduError("\"T_Unsigned64\" illegal TLField", 11)},
      {2, "69 80 00 00 00 00 00 00 00",
       Plain("\"T_Unsigned64\" value -9223372036854775808 out of range")},
      {5, "59 80 00 00 00 00 00 00 00",
       Plain("\"T_Integer64\" value -9223372036854775808 out of range")},
      {4, "53 00 80", Plain("\"T_Integer8\" value 128 out of range")},
      {3, "63 01 00", Plain("\"T_SML_Unit\" value 256 out of range")},
      {1, "72 62 03 62 05", PduError("T_SML_Time.CreateFromPduStr : illegal Tag 3", 8)},
      // The data ends before the last field.
      {22, "", PduError("Wrong encoding in pdu", static_cast<int64_t>(TuplePdu().size() - 3))},
  };
  for (const TCase& c : cases) {
    // Fields 2 and 22 each occur twice, so the trace alone does not tell which row failed; the
    // expected outcome does.
    SCOPED_TRACE(c.Field);
    EXPECT_EQ(
        PduReadOutcome<T_SML_TupleEntry>(xml_SML_TupleEntry, TuplePdu("F1 07", c.Field, c.Bytes)),
        c.Expected);
  }
  // In XML each missing field is named by its own tag.
  EXPECT_EQ(XmlReadOutcome<T_SML_TupleEntry>(xml_SML_TupleEntry, TupleXml(21)),
            Plain("Start tag \"Value_R3\" expected"));
  // With the last field left out, the reader meets the structure's stop tag. Since the signature
  // is mandatory it still asks for the start tag and does not end the structure early.
  EXPECT_EQ(XmlReadOutcome<T_SML_TupleEntry>(xml_SML_TupleEntry, TupleXml(22)),
            Plain("Start tag \"Signature_mA_R2_R3\" expected"));
}

// ---------------------------------------------------------------------------
// The list header

struct THeaderCase {
  const char* Name;
  // The outcome readers for the different classes share this signature, so one table can hold
  // cases for all of the structures.
  TOutcome (*Read)(TXMLId, std::string_view);
  TXMLId Id;
  std::string Pdu;
  TOutcome Expected;
};

TEST(StructureHeader, EachStructureDemandsItsOwnFieldCount) {
  // The index counts the header bytes read, 1 or 2, which shows that the count is checked before
  // the first field is touched. Two-byte counts are worked out as 16 times the first low half plus
  // the second: F1 02 is 18 and F1 08 is 24. In F1 87 the second byte has its top bit set as well
  // and so announces a third byte, which is refused. A lone F1 promises a second byte that the
  // data lacks, hence index 1.
  const THeaderCase cases[] = {
      {"period entry of 4", PduReadOutcome<T_SML_PeriodEntry>, xml_SML_PeriodEntry,
       FromHex("74 01 62 00 52 00 62 05"),
       PduError("\"T_SML_PeriodEntry\" : Wrong number of elements. Expected=5, found=4.", 1)},
      {"period entry of 6", PduReadOutcome<T_SML_PeriodEntry>, xml_SML_PeriodEntry,
       FromHex("76 01 62 00 52 00 62 05 01 01"),
       PduError("\"T_SML_PeriodEntry\" : Wrong number of elements. Expected=5, found=6.", 1)},
      {"period entry, no list", PduReadOutcome<T_SML_PeriodEntry>, xml_SML_PeriodEntry,
       FromHex("66 01 62 00 52 00 62 05"),
       PduError("\"T_SML_PeriodEntry\" : illegal Sequence TLField 0x66", 1)},
      {"value entry, octet string", PduReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       FromHex("05 62 05 01"), PduError("\"T_SML_ValueEntry\" : illegal Sequence TLField 0x05", 1)},
      {"value entry of 3", PduReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       FromHex("73 62 05 01 01"),
       PduError("\"T_SML_ValueEntry\" : Wrong number of elements. Expected=2, found=3.", 1)},
      {"value entry, two-byte count 18", PduReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       FromHex("F1 02 62 05 01"),
       PduError("\"T_SML_ValueEntry\" : Wrong number of elements. Expected=2, found=18.", 2)},
      {"header entry of 2", PduReadOutcome<T_SML_ProfObjHeaderEntry>, xml_SML_ProfObjHeaderEntry,
       FromHex("72 01 62 00"),
       PduError("\"T_SML_ProfObjHeaderEntry\" : Wrong number of elements. Expected=3, found=2.",
                1)},
      {"tuple entry of 7", PduReadOutcome<T_SML_TupleEntry>, xml_SML_TupleEntry, TuplePdu("77"),
       PduError("\"T_SML_TupleEntry\" : Wrong number of elements. Expected=23, found=7.", 1)},
      {"tuple entry of 24", PduReadOutcome<T_SML_TupleEntry>, xml_SML_TupleEntry, TuplePdu("F1 08"),
       PduError("\"T_SML_TupleEntry\" : Wrong number of elements. Expected=23, found=24.", 2)},
      {"tuple entry, three header bytes", PduReadOutcome<T_SML_TupleEntry>, xml_SML_TupleEntry,
       TuplePdu("F1 87 00"), PduError("\"T_SML_TupleEntry\" TLField too long", 2)},
      {"tuple entry, header cut off", PduReadOutcome<T_SML_TupleEntry>, xml_SML_TupleEntry,
       FromHex("F1"), PduError("Wrong encoding in pdu", 1)},
      {"value entry, nothing", PduReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry, "",
       PduError("Wrong encoding in pdu", 0)},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Read(c.Id, c.Pdu), c.Expected);
  }
}

TEST(StructureHeader, SecondByteCountsByItsLowFourBitsAndIsNotWrittenBack) {
  // F1 17: the type bits of the second byte are ignored.
  const auto tuple = FromPdu<T_SML_TupleEntry>(xml_SML_TupleEntry, TuplePdu("F1 17"));
  // From F1 17 the count is 1 * 16 + 7 = 23, since the 1 in the upper half of 17 is not used.
  // Writing gives F1 07, so such a PDU does not come back byte for byte.
  EXPECT_EQ(ToHex(PduOf(*tuple)), ToHex(TuplePdu()));
  // A needless second byte for a small count.
  const auto entry = FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("F0 02 62 05 01"));
  // F0 02 counts 0 * 16 + 2 = 2 fields. The header is made afresh from the field count, which fits
  // into one byte, 72.
  EXPECT_EQ(ToHex(PduOf(*entry)), "72 62 05 01");
  // Repeating the list type in the second byte, as 72, changes nothing: its low half is 2 again.
  const auto other = FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("F0 72 62 05 01"));
  EXPECT_EQ(ToHex(PduOf(*other)), "72 62 05 01");
}

// ---------------------------------------------------------------------------
// Optional fields in the PDU

TEST(OptionalFieldPdu, ByteOneMarksAbsenceOnlyInAnOptionalPlace) {
  // 80 01 is a present, empty signature; written as 01, it reads back absent.
  auto entry = FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("72 62 05 80 01"));
  // Only the single byte 01 marks absence. The first byte here is 80, so the reader goes on to
  // build a signature object.
  ASSERT_NE(entry->ValueSignature, nullptr);
  EXPECT_EQ(entry->ValueSignature->Value, "");
  EXPECT_EQ(ToHex(PduOf(*entry)), "72 62 05 01");
  // Present and empty thus becomes null after one write and read; code that compares objects
  // across a PDU round trip must not tell the two apart.
  EXPECT_EQ(FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, PduOf(*entry))->ValueSignature, nullptr);
  // Present with a value.
  entry = FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("72 62 05 02 41"));
  ASSERT_NE(entry->ValueSignature, nullptr);
  EXPECT_EQ(entry->ValueSignature->Value, "A");
  // The value's own 01 is the empty octet string, not an absent field.
  entry = FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("72 01 01"));
  ASSERT_NE(entry->Value, nullptr);
  // The first 01 was read as the value, an octet string with tag 0; only the second 01, in the
  // optional place, meant absence.
  EXPECT_EQ(entry->Value->Tag, 0);
  EXPECT_EQ(entry->ValueSignature, nullptr);
  // The data ends where the optional field's first byte is looked at.
  EXPECT_EQ(PduReadOutcome<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("72 62 05")),
            PduError("Wrong encoding in pdu", 3));
  // The bytes after the structure belong to its parent.
  const std::string block = FromHex("72 62 05 01 01 77");
  // The test keeps its own reader so that it can ask what is left after the structure has been
  // read.
  TStringWrapper reader(block);
  T_SML_ValueEntry::CreateFromPduStr(xml_SML_ValueEntry, reader);
  // The block has six bytes. The structure takes 72 62 05 01, up to its absent signature, and
  // leaves 01 77, even though that 01 could pass for another field.
  EXPECT_EQ(reader.RemainingBytes(), 2);
}

// ---------------------------------------------------------------------------
// XML: field order, the Optional wrapper, the structure's own tags

const char* const EntryValue = "<Value><UnsignedValue Value=\"5\"/></Value>";

// The inner text goes in unchecked, so that the cases can pass children that are wrong, out of
// order or not closed.
std::string ValueEntryXml(const std::string& Inner) {
  return "<_SML_ValueEntry>" + Inner + "</_SML_ValueEntry>";
}

TEST(StructureXml, OptionalWrapperIsAcceptedAndLeavesNoTraceInThePdu) {
  const auto wrapped = FromXml<T_SML_ValueEntry>(
      xml_SML_ValueEntry, ValueEntryXml(std::string(EntryValue) +
                                        "<Optional><ValueSignature Value=\"0x0102\"/></Optional>"));
  ASSERT_NE(wrapped->ValueSignature, nullptr);
  // The field object itself remembers that a wrapper stood around it, and the XML writer goes by
  // this flag.
  EXPECT_TRUE(wrapped->ValueSignature->Optional);
  EXPECT_EQ(ToHex(PduOf(*wrapped)), "72 62 05 03 01 02");
  // Written from such an object, the wrapper stands around the field.
  EXPECT_EQ(XmlOf(*wrapped),
            Lines({"<_SML_ValueEntry>", "  <Value>", "    <UnsignedValue Value = \"5\" />",
                   "  </Value>", "  <Optional>", "    <ValueSignature Value=\"0x0102\" />",
                   "  </Optional>", "</_SML_ValueEntry>"}));

  const auto bare = FromXml<T_SML_ValueEntry>(
      xml_SML_ValueEntry,
      ValueEntryXml(std::string(EntryValue) + "<ValueSignature Value=\"0x0102\"/>"));
  ASSERT_NE(bare->ValueSignature, nullptr);
  EXPECT_FALSE(bare->ValueSignature->Optional);
  // These are the same bytes as for the wrapped form, so the flag cannot survive a trip through a
  // PDU.
  EXPECT_EQ(ToHex(PduOf(*bare)), "72 62 05 03 01 02");
}

struct TXmlCase {
  const char* Name;
  // As in THeaderCase, one signature serves all classes; the text passed is XML here.
  TOutcome (*Read)(TXMLId, std::string_view);
  TXMLId Id;
  std::string Xml;
  TOutcome Expected;
};

TEST(StructureXml, ChildrenMustStandInFieldOrderAndNothingIsSkipped) {
  const std::string value = EntryValue;
  const std::string name = "<ParameterName Value=\"0x01\"/>";
  const std::string parameter =
      "<ParameterValue><SMLValue><UnsignedValue Value=\"1\"/></SMLValue></ParameterValue>";
  // The tree stands in for the four structures where two optional fields in a row are needed, as
  // none of the four has more than one: ParameterName is mandatory, ParameterValue and ChildList
  // are optional.
  const std::string children = "<ChildList Qty=\"0\"></ChildList>";
  // The reader goes through the fields in order and compares the next start tag with the field
  // whose turn it is. A mismatch fails a mandatory field; an optional one stays absent and the tag
  // is kept for the next check. After the last field the stop tag is due. The message therefore
  // names the tag that was wanted, not the one found: with the tree's optional fields swapped,
  // ParameterValue is passed over, ChildList is read, and the late ParameterValue stands where the
  // stop tag should be. A name not known at all fails earlier, with its own message.
  const TXmlCase cases[] = {
      {"mandatory field inside Optional", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml("<Optional>" + value + "</Optional>"), Plain("Start tag \"Value\" expected")},
      {"empty Optional", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml(value + "<Optional></Optional>"),
       Plain("Start tag \"ValueSignature\" expected")},
      {"Optional not closed", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml(value + "<Optional><ValueSignature Value=\"0x01\"/>"),
       Plain("Stop tag \"Optional\" expected")},
      {"a second signature", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml(value + "<ValueSignature Value=\"0x01\"/><ValueSignature Value=\"0x02\"/>"),
       Plain("Stop tag \"_SML_ValueEntry\" expected")},
      {"a child of no field", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml(value + "<Scaler Value=\"1\"/>"),
       Plain("Stop tag \"_SML_ValueEntry\" expected")},
      {"a child of no known name", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml(value + "<Remark/>"), Plain("'Remark' unknown identifier")},
      {"other start tag", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       "<_SML_PeriodEntry>" + value + "</_SML_PeriodEntry>",
       Plain("Start tag \"_SML_ValueEntry\" expected")},
      {"other stop tag", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       "<_SML_ValueEntry>" + value + "</_SML_PeriodEntry>",
       Plain("Stop tag \"_SML_ValueEntry\" expected")},
      {"text in place of a child", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       ValueEntryXml("300"), Plain("Start tag \"Value\" expected")},
      {"mandatory fields swapped", XmlReadOutcome<T_SML_PeriodEntry>, xml_SML_PeriodEntry,
       "<_SML_PeriodEntry><SMLUnit Value=\"1\"/><ObjName Value=\"0x01\"/><Scaler Value=\"0\"/>" +
           value + "</_SML_PeriodEntry>",
       Plain("Start tag \"ObjName\" expected")},
      // A value element's own stop tag is left for the structure, whose next
      // check then fails.
      {"value element with stop tag", XmlReadOutcome<T_SML_PeriodEntry>, xml_SML_PeriodEntry,
       "<_SML_PeriodEntry><ObjName Value=\"0x01\"></ObjName><SMLUnit Value=\"1\"/>"
       "<Scaler Value=\"0\"/>" +
           value + "</_SML_PeriodEntry>",
       Plain("Start tag \"SMLUnit\" expected")},
      // The empty-element form is the start tag alone: the stop tag is still due.
      {"empty element alone", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       "<_SML_ValueEntry/>", Plain("Start tag \"Value\" expected")},
      {"empty element, fields, no stop tag", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       "<_SML_ValueEntry/>" + value, Plain("Stop tag \"_SML_ValueEntry\" expected")},
      {"empty element, fields, stop tag", XmlReadOutcome<T_SML_ValueEntry>, xml_SML_ValueEntry,
       "<_SML_ValueEntry/>" + value + "</_SML_ValueEntry>", NoFailure()},
      // The Optional wrapper is taken by the optional field whose turn it is,
      // whichever field it wraps.
      {"Optional around the later optional field", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree>" + name + "<Optional>" + children + "</Optional></_SML_Tree>",
       Plain("Start tag \"ParameterValue\" expected")},
      {"Optional around each in its turn", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree>" + name + "<Optional>" + parameter + "</Optional><Optional>" + children +
           "</Optional></_SML_Tree>",
       NoFailure()},
      // An optional field after the field that follows it counts as absent and
      // then fails at the next check.
      {"optional fields swapped", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree>" + name + children + parameter + "</_SML_Tree>",
       Plain("Stop tag \"_SML_Tree\" expected")},
      {"optional before the mandatory field", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree>" + children + name + "</_SML_Tree>",
       Plain("Start tag \"ParameterName\" expected")},
  };
  for (const TXmlCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Cases that should be read to the end expect NoFailure; failing ones expect the plain kind,
    // as no byte index is given for XML.
    EXPECT_EQ(c.Read(c.Id, c.Xml), c.Expected);
  }
}

TEST(StructureXml, NamesAreMatchedWithoutRegardToCase) {
  const auto entry = FromXml<T_SML_ValueEntry>(
      xml_SML_ValueEntry,
      "<_sml_valueentry>\r\n  <VALUE><unsignedvalue VALUE=\"5\" /></value>\r\n"
      "  <optional><valuesignature value=\"\\x\"/></OPTIONAL>\r\n</_SML_VALUEENTRY>");
  // The attribute holds \x, where the backslash introduces text, so the signature is the single
  // byte 78. The line breaks and blanks between the tags left no mark either.
  EXPECT_EQ(ToHex(PduOf(*entry)), "72 62 05 02 78");
}

// ---------------------------------------------------------------------------
// The default object

TEST(StructureDefault, MandatoryFieldsGetDefaultObjectsOptionalOnesNone) {
  const auto header = T_SML_ProfObjHeaderEntry::Create(xml_SML_ProfObjHeaderEntry);
  ASSERT_NE(header->ObjName, nullptr);
  ASSERT_NE(header->SMLUnit, nullptr);
  ASSERT_NE(header->Scaler, nullptr);
  // A default field is given the identifier of its place in the structure, which is the name it is
  // written under.
  EXPECT_EQ(header->ObjName->XMLId, xmlObjName);
  EXPECT_EQ(header->Scaler->XMLId, xmlScaler);
  // The default objects are an empty name and two zeros, so this structure can be written straight
  // after Create.
  EXPECT_EQ(ToHex(PduOf(*header)), "73 01 62 00 52 00");

  const auto entry = T_SML_PeriodEntry::Create(xml_SML_PeriodEntry);
  ASSERT_NE(entry->Value, nullptr);
  EXPECT_EQ(entry->Value->XMLId, xmlValue);
  // The choice object exists, but the pointer inside it is null until an alternative is set; check
  // both before reading through them.
  EXPECT_EQ(entry->Value->Value, nullptr);
  EXPECT_EQ(entry->ValueSignature, nullptr);
  // Its value choice holds no alternative, so it cannot be written.
  EXPECT_EQ(OutcomeOf([&] { PduOf(*entry); }).Kind, TOutcome::okPlain);
  EXPECT_EQ(OutcomeOf([&] { XmlOf(*entry); }).Kind, TOutcome::okPlain);

  const auto tuple = T_SML_TupleEntry::Create(xml_SML_TupleEntry);
  // The tuple's signatures are mandatory and so get an object, unlike the signature of the period
  // entry, which is optional and stays null.
  ASSERT_NE(tuple->Signature_mA_R2_R3, nullptr);
  EXPECT_EQ(OutcomeOf([&] { PduOf(*tuple); }).Kind, TOutcome::okPlain);
}

TEST(StructureDefault, NullMandatoryFieldFailsToWritePlainly) {
  auto header =
      FromPdu<T_SML_ProfObjHeaderEntry>(xml_SML_ProfObjHeaderEntry, FromHex("73 01 62 00 52 00"));
  // The object was complete after reading, so this null field is the one thing that can make the
  // writers fail.
  header->SMLUnit.reset();
  // Only the kind is compared, so the wording of the message is left open; what matters is that a
  // null is reported as a failure and not read through.
  EXPECT_EQ(OutcomeOf([&] { PduOf(*header); }).Kind, TOutcome::okPlain);
  EXPECT_EQ(OutcomeOf([&] { XmlOf(*header); }).Kind, TOutcome::okPlain);
  // A null optional field is simply absent.
  auto entry = FromPdu<T_SML_ValueEntry>(xml_SML_ValueEntry, FromHex("72 62 05 02 41"));
  entry->ValueSignature.reset();
  // The absent signature is written as 01 and keeps its place, so the header stays 72 and does not
  // drop to 71.
  EXPECT_EQ(ToHex(PduOf(*entry)), "72 62 05 01");
}

}  // namespace
