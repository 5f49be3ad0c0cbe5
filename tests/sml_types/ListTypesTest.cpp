// The list types: each bound to its element class and element tag in both
// directions, named in its own failures, with the list TL field in its
// several forms, the Qty check, and elements made so far destroyed with a
// list that fails.
#include <gtest/gtest.h>

#include <string>

#include "CompositeTestSupport.h"
#include "sml_types/_ListOf_SML_ObjReqEntry.h"
#include "sml_types/_ListOf_SML_PeriodEntry.h"
#include "sml_types/_ListOf_SML_ProfObjHeaderEntry.h"
#include "sml_types/_ListOf_SML_ValueEntry.h"
#include "sml_types/_SML_TreePath.h"

namespace {

using namespace comptest;

// ---------------------------------------------------------------------------
// One list of each type, in both directions

struct TListCase {
  // Shown by SCOPED_TRACE when a check fails, since all rows run inside one test.
  const char* Name;
  // Must already be in the form the writer produces, shortest TL fields included, because the
  // round trip compares these bytes exactly. Xml likewise needs the writer's spacing, indentation
  // and CR LF.
  std::string Pdu;
  std::string Xml;
  // Both round trips; the class names of the list and its first element.
  void (*Check)(const TListCase&);
};

// Each row's lambda names the list type, which a table of plain structs cannot carry. The lambdas
// capture nothing, so they convert to the function pointer in TListCase and receive their own row
// as the argument.
template <class List>
void CheckList(const TListCase& c, TXMLId Id, const char* ListClass, const char* ElementClass,
               TXMLId ElementId) {
  // The object returned is the one read from the PDU, so the names and ids below are those the PDU
  // reader assigned.
  const auto list = ExpectRoundTrips<List>(Id, c.Pdu, c.Xml);
  EXPECT_STREQ(list->ClassName(), ListClass);
  EXPECT_EQ(list->XMLId, Id);
  // Does nothing for an empty list. The number of elements is covered by the round trip, as Qty is
  // part of the XML compared there.
  for (const auto& element : list->Elements) {
    EXPECT_STREQ(element->ClassName(), ElementClass);
    EXPECT_EQ(element->XMLId, ElementId);
  }
}

const TListCase ListCases[] = {
    {"empty tree path", FromHex("70"),
     Lines({"<ParameterTreePath Qty = \"0\" >", "</ParameterTreePath>"}),
     [](const TListCase& c) {
       // 70 is a list header with count 0. An empty list is still written as a start and a stop
       // tag around nothing.
       CheckList<T_SML_TreePath>(c, xmlParameterTreePath, "T_SML_TreePath", "T_OctetString",
                                 xml_OctetString);
     }},
    {"tree path of two", FromHex("72 03 01 02 02 03"),
     Lines({"<ParameterTreePath Qty = \"2\" >", "  <_OctetString Value=\"0x0102\" />",
            "  <_OctetString Value=\"0x03\" />", "</ParameterTreePath>"}),
     [](const TListCase& c) {
       // 72 announces two elements, and 03 01 02 is an octet string of two bytes, since its length
       // of 3 includes the header byte. A list header counts elements instead, without itself.
       CheckList<T_SML_TreePath>(c, xmlParameterTreePath, "T_SML_TreePath", "T_OctetString",
                                 xml_OctetString);
     }},
    {"tree path with an empty entry", FromHex("72 03 01 02 01"),
     Lines({"<ParameterTreePath Qty = \"2\" >", "  <_OctetString Value=\"0x0102\" />",
            "  <_OctetString Value=\"\" />", "</ParameterTreePath>"}),
     [](const TListCase& c) {
       // A lone 01 is an octet string of length 1, so only its header and no content. Within this
       // list it counts as an element with an empty value and is not dropped.
       CheckList<T_SML_TreePath>(c, xmlParameterTreePath, "T_SML_TreePath", "T_OctetString",
                                 xml_OctetString);
     }},
    {"object list", FromHex("72 07 01 00 01 08 00 FF 04 41 42 43"),
     Lines({"<ObjectList Qty = \"2\" >", "  <_SML_ObjReqEntry Value=\"0x0100010800FF\" />",
            "  <_SML_ObjReqEntry Value=\"\\ABC\" />", "</ObjectList>"}),
     [](const TListCase& c) {
       // The first entry has bytes that are not printable and appears as hex after 0x. The second,
       // 41 42 43, is printable and appears as text after a backslash.
       CheckList<T_ListOf_SML_ObjReqEntry>(c, xmlObjectList, "T_ListOf_SML_ObjReqEntry",
                                           "T_SML_ObjReqEntry", xml_SML_ObjReqEntry);
     }},
    {"header list", FromHex("71 73 02 41 62 1E 52 FF"),
     Lines({"<HeaderList Qty = \"1\" >", "  <_SML_ProfObjHeaderEntry>",
            "    <ObjName Value=\"\\A\" />", "    <SMLUnit Value = \"30\" />",
            "    <Scaler Value = \"-1\" />", "  </_SML_ProfObjHeaderEntry>", "</HeaderList>"}),
     [](const TListCase& c) {
       // 73 opens an entry of three fields: 02 41 is the name A, 62 1E the unit 30 and 52 FF the
       // scaler -1.
       CheckList<T_ListOf_SML_ProfObjHeaderEntry>(
           c, xmlHeaderList, "T_ListOf_SML_ProfObjHeaderEntry", "T_SML_ProfObjHeaderEntry",
           xml_SML_ProfObjHeaderEntry);
     }},
    {"value list", FromHex("72 72 62 05 01 72 52 FB 02 7E"),
     Lines({"<ValueList Qty = \"2\" >", "  <_SML_ValueEntry>", "    <Value>",
            "      <UnsignedValue Value = \"5\" />", "    </Value>", "  </_SML_ValueEntry>",
            "  <_SML_ValueEntry>", "    <Value>", "      <IntegerValue Value = \"-5\" />",
            "    </Value>", "    <ValueSignature Value=\"\\~\" />", "  </_SML_ValueEntry>",
            "</ValueList>"}),
     [](const TListCase& c) {
       // The first entry, 72 62 05 01, holds an unsigned 5 and then 01 for an absent signature,
       // which leaves no line in the XML. The second holds -5 (52 FB) and the signature 7E, shown
       // as a tilde.
       CheckList<T_ListOf_SML_ValueEntry>(c, xmlValueList, "T_ListOf_SML_ValueEntry",
                                          "T_SML_ValueEntry", xml_SML_ValueEntry);
     }},
    {"period list", FromHex("71 75 02 41 62 1E 52 00 42 01 01"),
     Lines({"<PeriodList Qty = \"1\" >", "  <_SML_PeriodEntry>", "    <ObjName Value=\"\\A\" />",
            "    <SMLUnit Value = \"30\" />", "    <Scaler Value = \"0\" />", "    <Value>",
            "      <BooleanValue Value=\"01\" />", "    </Value>", "  </_SML_PeriodEntry>",
            "</PeriodList>"}),
     [](const TListCase& c) {
       // 75 opens an entry of five fields, yet the XML shows four: the closing 01 marks the last
       // one as absent. The value 42 01 is a boolean and is written as two hex digits.
       CheckList<T_ListOf_SML_PeriodEntry>(c, xmlPeriodList, "T_ListOf_SML_PeriodEntry",
                                           "T_SML_PeriodEntry", xml_SML_PeriodEntry);
     }},
};

TEST(ListTypes, EachListRoundTripsUnderItsFieldAndElementTags) {
  for (const TListCase& c : ListCases) {
    SCOPED_TRACE(c.Name);
    c.Check(c);
  }
}

// ---------------------------------------------------------------------------
// Failures: the list's own name the list class, an element's the element class

struct TFailureCase {
  // One row type serves PDU and XML input alike, because PduReadOutcome and XmlReadOutcome have
  // the same signature once their class is fixed.
  const char* Name;
  TOutcome (*Read)(TXMLId, std::string_view);
  TXMLId Id;
  // Raw bytes or XML text, depending on the function in Read.
  std::string Input;
  // The kind of failure is compared too: PduError carries a byte index, Plain does not.
  TOutcome Expected;
};

TEST(ListTypes, PduFailures) {
  // A wrong list header gives a failure without an index, while input that ends early reports the
  // number of bytes that were there, 4 for 72 03 01 02. In the row with a wrong element header the
  // first entry takes bytes 2 to 10 and is complete, so the failure at byte 11 comes from the
  // second and has to release the first.
  const TFailureCase cases[] = {
      {"tree path, octet string header", PduReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       FromHex("02 03"), Plain("\"T_SML_TreePath\" illegal TLField")},
      {"object list, integer header", PduReadOutcome<T_ListOf_SML_ObjReqEntry>, xmlObjectList,
       FromHex("62 01"), Plain("\"T_ListOf_SML_ObjReqEntry\" illegal TLField")},
      {"header list, absent marker", PduReadOutcome<T_ListOf_SML_ProfObjHeaderEntry>, xmlHeaderList,
       FromHex("01"), Plain("\"T_ListOf_SML_ProfObjHeaderEntry\" illegal TLField")},
      {"value list, boolean header", PduReadOutcome<T_ListOf_SML_ValueEntry>, xmlValueList,
       FromHex("42 00"), Plain("\"T_ListOf_SML_ValueEntry\" illegal TLField")},
      {"period list, bit 7 and type 5", PduReadOutcome<T_ListOf_SML_PeriodEntry>, xmlPeriodList,
       FromHex("D1 00"), Plain("\"T_ListOf_SML_PeriodEntry\" illegal TLField")},
      {"nothing at all", PduReadOutcome<T_SML_TreePath>, xmlParameterTreePath, "",
       PduError("Wrong encoding in pdu", 0)},
      {"TL field cut off", PduReadOutcome<T_SML_TreePath>, xmlParameterTreePath, FromHex("F1"),
       PduError("Wrong encoding in pdu", 1)},
      {"fewer elements than announced", PduReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       FromHex("72 03 01 02"), PduError("Wrong encoding in pdu", 4)},
      {"element of the wrong type", PduReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       FromHex("72 02 41 72"), Plain("\"T_OctetString\" illegal TLField")},
      {"element with a wrong header", PduReadOutcome<T_ListOf_SML_PeriodEntry>, xmlPeriodList,
       FromHex("72 75 01 62 00 52 00 62 05 01 74 01"),
       PduError("\"T_SML_PeriodEntry\" : Wrong number of elements. Expected=5, found=4.", 11)},
      {"element failing in its field", PduReadOutcome<T_ListOf_SML_ValueEntry>, xmlValueList,
       FromHex("71 72 71"), PduError("T_SML_Value.CreateFromPduStr : illegal Tag 7", 2)},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Read(c.Id, c.Input), c.Expected);
  }
}

TEST(ListTypes, XmlFailures) {
  // Elements are read for as long as start tags follow, whatever Qty says; the two numbers are
  // compared afterwards. That is why Qty 0 with one element reports ActualQty=1. Qty is cut to 32
  // bits, so 0x100000001 counts as 1. A start tag of another kind fails at once under the expected
  // element's tag.
  const TFailureCase cases[] = {
      {"element of another type", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"1\"><_SML_Tree><ParameterName Value=\"0x01\"/></_SML_Tree>"
       "</ParameterTreePath>",
       Plain("Start tag \"_OctetString\" expected")},
      {"header entry in a period list", XmlReadOutcome<T_ListOf_SML_PeriodEntry>, xmlPeriodList,
       "<PeriodList Qty=\"1\"><_SML_ProfObjHeaderEntry></_SML_ProfObjHeaderEntry></PeriodList>",
       Plain("Start tag \"_SML_PeriodEntry\" expected")},
      {"more announced than given", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"3\"><_OctetString Value=\"0x01\"/><_OctetString "
       "Value=\"0x02\"/></ParameterTreePath>",
       Plain("ExpectedQty=3, ActualQty=2")},
      {"fewer announced than given", XmlReadOutcome<T_ListOf_SML_ObjReqEntry>, xmlObjectList,
       "<ObjectList Qty=\"0\"><_SML_ObjReqEntry Value=\"0x01\"/></ObjectList>",
       Plain("ExpectedQty=0, ActualQty=1")},
      {"negative Qty", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"-1\"></ParameterTreePath>", Plain("ExpectedQty=-1, ActualQty=0")},
      {"Qty of its low 32 bits", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"0x100000001\"></ParameterTreePath>",
       Plain("ExpectedQty=1, ActualQty=0")},
      {"text between the elements", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"1\"><_OctetString Value=\"0x01\"/> 02 </ParameterTreePath>",
       Plain("UnexpectedKeyword")},
      // Text is reported before the count.
      {"text and a wrong count", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"5\">x</ParameterTreePath>", Plain("UnexpectedKeyword")},
      // The count is checked before the stop tag.
      {"wrong count and no stop tag", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"5\">", Plain("ExpectedQty=5, ActualQty=0")},
      {"no stop tag", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"0\">", Plain("Stop tag \"ParameterTreePath\" expected")},
      {"stop tag of another list", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"0\"></ObjectList>",
       Plain("Stop tag \"ParameterTreePath\" expected")},
      {"start tag of another field", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ObjectList Qty=\"0\"></ObjectList>", Plain("Start tag \"ParameterTreePath\" expected")},
      {"no Qty", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath></ParameterTreePath>", Plain("\"Qty\" numeric value expected")},
      {"Qty no number", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"ten\"></ParameterTreePath>",
       Plain("'' is not a valid integer value")},
      // Closed with a slash, the list's start tag still counts as a start tag.
      {"empty-element list alone", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"0\"/>", Plain("Stop tag \"ParameterTreePath\" expected")},
      {"empty-element list and its stop tag", XmlReadOutcome<T_SML_TreePath>, xmlParameterTreePath,
       "<ParameterTreePath Qty=\"0\"/></ParameterTreePath>", NoFailure()},
      {"failure inside an element", XmlReadOutcome<T_ListOf_SML_ValueEntry>, xmlValueList,
       "<ValueList Qty=\"1\"><_SML_ValueEntry><Value></Value></_SML_ValueEntry></ValueList>",
       Plain("T_SML_Value.CreateFromXml : illegal choice")},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The read helpers also throw when input is left over, so the row expecting NoFailure shows
    // that the stop tag was taken as well.
    EXPECT_EQ(c.Read(c.Id, c.Input), c.Expected);
  }
}

// ---------------------------------------------------------------------------
// The list TL field

TEST(ListTypes, CountsOfSeveralTLBytesReadAndAreWrittenInTheirShortestForm) {
  // Header is followed by Count elements when the input is built, and Written by the same elements
  // when the output is checked.
  struct TCase {
    const char* Header;
    int Count;
    const char* Written;  // the TL bytes written back
  };
  // Each TL byte adds its low four bits to the count, and bit 7 says that another byte follows. F1
  // 75 gives 1 * 16 + 5 = 21, and F1 80 00 gives 1 * 256 = 256. The writer uses as few bytes as
  // the count needs, so the leading zero digits of F0 02 vanish.
  const TCase cases[] = {
      {"F0 02", 2, "72"},       // a needless second byte
      {"F1 75", 21, "F1 05"},   // type bits of the second byte are not examined
      {"F1 00", 16, "F1 00"},   // the smallest two-byte count
      {"FF 0F", 255, "FF 0F"},  // the largest
      {"F1 80 00", 256, "F1 80 00"},
      {"F0 80 80 80 80 03", 3, "73"},  // any number of TL bytes
      // A count whose bit 31 ends up set is negative: no elements.
      {"F8 80 80 80 80 80 80 00", 0, "70"},
      {"FF FF FF FF FF FF FF 0F", 0, "70"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Header);
    std::string pdu = FromHex(c.Header);
    // 01 is an empty octet string, the smallest element there is, so every element adds exactly
    // one byte.
    for (int i = 0; i < c.Count; ++i) pdu += FromHex("01");
    // Fails if a byte is left over, so for the two negative counts it also shows that the header
    // was taken whole.
    const auto path = FromPdu<T_SML_TreePath>(xmlParameterTreePath, pdu);
    EXPECT_EQ(path->Elements.size(), static_cast<std::size_t>(c.Count));
    std::string written = FromHex(c.Written);
    for (int i = 0; i < c.Count; ++i) written += FromHex("01");
    EXPECT_EQ(ToHex(PduOf(*path)), ToHex(written));
  }
}

TEST(ListTypes, MoreThan65535ElementsFailToWriteAndWriteNothing) {
  auto path = T_SML_TreePath::Create(xmlParameterTreePath);
  // 65535 is FFFF in hex, the largest count that fits in four TL bytes of four bits each.
  for (int i = 0; i < 65535; ++i) path->Elements.push_back(T_OctetString::Create(xml_OctetString));
  TPduWrapper pdu;
  path->ToPdu(pdu);
  // Four digits F: the first byte carries the list type and the bit for more, the middle two only
  // that bit, and the last one neither.
  EXPECT_EQ(ToHex(pdu.AsString().substr(0, 4)), "FF 8F 8F 0F");
  // Four header bytes, then one byte for each empty element.
  EXPECT_EQ(pdu.Position(), 4 + 65535);

  // With one element more the count is 10000 in hex and would need a fifth TL byte, which the
  // writer refuses. The message speaks of a string although a list is being written.
  path->Elements.push_back(T_OctetString::Create(xml_OctetString));
  // A fresh wrapper, so that a position of 0 proves the refusal came before the first byte and not
  // after part of the list.
  TPduWrapper refused;
  EXPECT_EQ(OutcomeOf([&] { path->ToPdu(refused); }),
            Plain("\"T_SML_TreePath\" encoding of string of length 65536 not implemented"));
  EXPECT_EQ(refused.Position(), 0);
}

TEST(ListTypes, DefaultObjectIsAnEmptyList) {
  auto list = T_ListOf_SML_ValueEntry::Create(xmlValueList);
  EXPECT_TRUE(list->Elements.empty());
  EXPECT_FALSE(list->ForceAnyQty);
  EXPECT_EQ(ToHex(PduOf(*list)), "70");
  // The indent applies to the start and the stop tag alike: level 2 puts four spaces before each.
  EXPECT_EQ(XmlOf(*list, 2), Lines({"    <ValueList Qty = \"0\" >", "    </ValueList>"}));
}

}  // namespace
