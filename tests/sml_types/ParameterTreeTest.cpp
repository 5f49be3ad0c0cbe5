// The parameter tree: the node, its child list and its value choice, each in
// both directions; trees nested several levels deep; the parameter value's
// four alternatives and failures; the default node.
#include <gtest/gtest.h>

#include <string>

#include "CompositeTestSupport.h"
#include "sml_types/_SML_Tree.h"

namespace {

using namespace comptest;

// In the PDU the low digit of a type-length byte counts an octet string's bytes including itself,
// so 03 AA BB is a two-byte name. For a list it counts elements: 73 opens the node's three fields.
// The value is a choice, written as a pair of tag and content: 72, then 62 01 for tag 1, then 62
// 05 for the unsigned 5. The closing 01 stands for the absent child list, which the XML leaves out
// altogether.
TEST(ParameterTree, LeafWithValue) {
  const auto tree = ExpectRoundTrips<T_SML_Tree>(
      xml_SML_Tree, FromHex("73 03 AA BB 72 62 01 62 05 01"),
      Lines({"<_SML_Tree>", "  <ParameterName Value=\"0xAABB\" />", "  <ParameterValue>",
             "    <SMLValue>", "      <UnsignedValue Value = \"5\" />", "    </SMLValue>",
             "  </ParameterValue>", "</_SML_Tree>"}));
  ASSERT_NE(tree->ParameterValue, nullptr);
  EXPECT_EQ(tree->ParameterValue->Tag, 1);
  EXPECT_EQ(tree->ChildList, nullptr);
}

// The input differs from the leaf above in its last byte alone: 70 is a list of no elements, 01 an
// omitted field. The two must stay apart in memory (an empty list object against null) and in XML
// (ChildList with Qty 0 against no tag), or a round trip would turn one into the other.
TEST(ParameterTree, EmptyChildListIsPresentNotAbsent) {
  const auto tree = ExpectRoundTrips<T_SML_Tree>(
      xml_SML_Tree, FromHex("73 03 AA BB 72 62 01 62 05 70"),
      Lines({"<_SML_Tree>", "  <ParameterName Value=\"0xAABB\" />", "  <ParameterValue>",
             "    <SMLValue>", "      <UnsignedValue Value = \"5\" />", "    </SMLValue>",
             "  </ParameterValue>", "  <ChildList Qty = \"0\" >", "  </ChildList>",
             "</_SML_Tree>"}));
  ASSERT_NE(tree->ChildList, nullptr);
  EXPECT_TRUE(tree->ChildList->Elements.empty());
}

// After the name 01 and an absent value, 71 opens a list of one, and its child 73 02 02 01 01
// carries the name 02 and neither optional field.
TEST(ParameterTree, NodeWithOneChild) {
  const auto tree = ExpectRoundTrips<T_SML_Tree>(
      xmlParameterTree, FromHex("73 02 01 01 71 73 02 02 01 01"),
      Lines({"<ParameterTree>", "  <ParameterName Value=\"0x01\" />", "  <ChildList Qty = \"1\" >",
             "    <_SML_Tree>", "      <ParameterName Value=\"0x02\" />", "    </_SML_Tree>",
             "  </ChildList>", "</ParameterTree>"}));
  ASSERT_NE(tree->ChildList, nullptr);
  ASSERT_EQ(tree->ChildList->Elements.size(), 1u);
  // Indexing the list gives the node itself, while the list keeps ownership; the reference is good
  // as long as tree lives.
  const T_SML_Tree& child = (*tree->ChildList)[0];
  // The root was read under ParameterTree, but a node inside a child list is tagged _SML_Tree
  // whatever its parent's tag is.
  EXPECT_EQ(child.XMLId, xml_SML_Tree);
  EXPECT_EQ(child.ParameterName->Value, FromHex("02"));
  EXPECT_EQ(child.ParameterValue, nullptr);
  EXPECT_EQ(child.ChildList, nullptr);
}

// A chain of Depth nodes, each the only child of the one before, named by its
// level; the innermost has a value. Each level is indented two steps deeper.
struct TChain {
  std::string Pdu;
  std::string Xml;
};

// Builds the PDU and the expected XML side by side, so the XML must match the writer's layout to
// the blank. Depth 2 gives 73 02 01 01 71 for the outer node and 73 02 02 72 62 04 72 62 02 62 07
// 01 for the inner one. Depth must be at least 1, since the value is added at the last level.
TChain Chain(int Depth) {
  TChain c;
  // Stop tags are gathered here while the loop goes down, and appended once the innermost node is
  // complete. The PDU needs no such part: its lists state their length up front, and the child
  // list is a node's last field.
  std::string closing;
  for (int level = 0; level < Depth; ++level) {
    const std::string in(4 * static_cast<std::size_t>(level), ' ');
    const std::string tag = level == 0 ? "ParameterTree" : "_SML_Tree";
    // The name is a single byte from 1 up. Depth has to stay small: at level 65 the byte would be
    // 0x41, which the writer shows as \A and not in the 0x form expected below.
    const auto name = static_cast<char>(level + 1);
    c.Pdu += FromHex("73 02") + std::string(1, name);
    c.Xml += in + "<" + tag + ">\r\n" + in + "  <ParameterName Value=\"0x" +
             ToHex(std::string(1, name)) + "\" />\r\n";
    if (level + 1 < Depth) {
      // 01 is the absent value, and 71 opens the child list; the next pass of the loop supplies
      // its one element.
      c.Pdu += FromHex("01 71");
      c.Xml += in + "  <ChildList Qty = \"1\" >\r\n";
      // The new stop tags go in front of those collected so far, so that the deepest node is
      // closed first.
      closing = in + "  </ChildList>\r\n" + in + "</" + tag + ">\r\n" + closing;
    } else {
      // Choice tag 4 selects the time, whose own choice tag 2 selects the time stamp 7. The last
      // 01 is the innermost node's absent child list.
      c.Pdu += FromHex("72 62 04 72 62 02 62 07 01");
      c.Xml += in + "  <ParameterValue>\r\n" + in + "    <SMLTime>\r\n" + in +
               "      <TimeStamp Value = \"7\" />\r\n" + in + "    </SMLTime>\r\n" + in +
               "  </ParameterValue>\r\n";
      closing = in + "</" + tag + ">\r\n" + closing;
    }
  }
  c.Xml += closing;
  return c;
}

// Depth 1 covers a root without a child list, and the larger depths repeat the step from node to
// list to node. At depth 8 the time inside the value sits on nesting level 17 (eight nodes, seven
// lists, the choice and the time), well below the bound of 100.
TEST(ParameterTree, ChainsRoundTripAtEveryDepth) {
  for (int depth : {1, 2, 3, 8}) {
    SCOPED_TRACE(depth);
    const TChain chain = Chain(depth);
    const auto tree = ExpectRoundTrips<T_SML_Tree>(xmlParameterTree, chain.Pdu, chain.Xml);
    // A plain pointer walks down the chain; tree owns the nodes and has to outlive the walk.
    const T_SML_Tree* node = tree.get();
    // Starts at 1 because the root is already in hand: depth 8 takes seven steps. The fatal
    // asserts stop the test before a missing list is dereferenced.
    for (int level = 1; level < depth; ++level) {
      ASSERT_NE(node->ChildList, nullptr);
      ASSERT_EQ(node->ChildList->Elements.size(), 1u);
      node = &(*node->ChildList)[0];
    }
    // Names count from 1, so the innermost name equals the depth, which shows that the walk ended
    // on the right node.
    EXPECT_EQ(node->ParameterName->Value, std::string(1, static_cast<char>(depth)));
    ASSERT_NE(node->ParameterValue, nullptr);
    EXPECT_EQ(node->ParameterValue->Tag, 4);
  }
}

// Nothing separates siblings in the PDU: 73 02 0C begins right after the last byte of the first
// node's nested list. A reader that took one byte too many or too few below the first node would
// therefore fail on the second. In the second node 52 FB is a signed byte, 0xFB - 256 = -5, and 70
// an empty child list.
TEST(ParameterTree, SiblingsWithChildrenOfTheirOwn) {
  ExpectRoundTrips<T_ListOf_SML_Tree>(
      xmlChildList, FromHex("72 73 02 0A 01 71 73 02 0B 01 01 73 02 0C 72 62 01 52 FB 70"),
      Lines({"<ChildList Qty = \"2\" >",
             "  <_SML_Tree>",
             "    <ParameterName Value=\"0x0A\" />",
             "    <ChildList Qty = \"1\" >",
             "      <_SML_Tree>",
             "        <ParameterName Value=\"0x0B\" />",
             "      </_SML_Tree>",
             "    </ChildList>",
             "  </_SML_Tree>",
             "  <_SML_Tree>",
             "    <ParameterName Value=\"0x0C\" />",
             "    <ParameterValue>",
             "      <SMLValue>",
             "        <IntegerValue Value = \"-5\" />",
             "      </SMLValue>",
             "    </ParameterValue>",
             "    <ChildList Qty = \"0\" >",
             "    </ChildList>",
             "  </_SML_Tree>",
             "</ChildList>"}));
}

// ---------------------------------------------------------------------------
// The parameter value

TEST(ParameterValue, EachAlternativeRoundTrips) {
  struct TCase {
    const char* Name;
    const char* Pdu;
    // The number that follows the 72 header, and by which the reader picks the alternative.
    int32_t Tag;
    std::string Xml;
  };
  // The period entry's Value has no header of its own in the PDU: its type byte alone tells 62
  // (unsigned) from 52 (signed). In the tuple entry F1 07 is a list header of two bytes, with a
  // length of 1 * 16 + 7 = 23 fields. Its six units all differ and its values run from 1 to 6, so
  // two fields swapped by the reader or the writer would show up in the XML.
  const TCase cases[] = {
      {"time", "72 62 04 72 62 01 62 07", 4,
       Lines({"<ParameterValue>", "  <SMLTime>", "    <SecIndex Value = \"7\" />", "  </SMLTime>",
              "</ParameterValue>"})},
      {"integer", "72 62 01 52 FB", 1,
       Lines({"<ParameterValue>", "  <SMLValue>", "    <IntegerValue Value = \"-5\" />",
              "  </SMLValue>", "</ParameterValue>"})},
      {"period entry", "72 62 02 75 02 41 62 1E 52 FF 62 05 02 5A", 2,
       Lines({"<ParameterValue>", "  <SMLPeriodEntry>", "    <ObjName Value=\"\\A\" />",
              "    <SMLUnit Value = \"30\" />", "    <Scaler Value = \"-1\" />", "    <Value>",
              "      <UnsignedValue Value = \"5\" />", "    </Value>",
              "    <ValueSignature Value=\"\\Z\" />", "  </SMLPeriodEntry>", "</ParameterValue>"})},
      {"tuple entry",
       "72 62 03 F1 07 01 72 62 02 62 09 62 00 "
       "62 1B 52 00 52 01 62 1D 52 00 52 02 62 1E 52 00 52 03 01 "
       "62 21 52 00 52 04 62 1F 52 00 52 05 62 20 52 00 52 06 01",
       3,
       Lines({"<ParameterValue>",
              "  <SMLTupleEntry>",
              "    <ServerId Value=\"\" />",
              "    <Time>",
              "      <TimeStamp Value = \"9\" />",
              "    </Time>",
              "    <Status Value = \"0\" />",
              "    <Unit_pA Value = \"27\" />",
              "    <Scaler_pA Value = \"0\" />",
              "    <Value_pA Value = \"1\" />",
              "    <Unit_R1 Value = \"29\" />",
              "    <Scaler_R1 Value = \"0\" />",
              "    <Value_R1 Value = \"2\" />",
              "    <Unit_R4 Value = \"30\" />",
              "    <Scaler_R4 Value = \"0\" />",
              "    <Value_R4 Value = \"3\" />",
              "    <Signature_pA_R1_R4 Value=\"\" />",
              "    <Unit_mA Value = \"33\" />",
              "    <Scaler_mA Value = \"0\" />",
              "    <Value_mA Value = \"4\" />",
              "    <Unit_R2 Value = \"31\" />",
              "    <Scaler_R2 Value = \"0\" />",
              "    <Value_R2 Value = \"5\" />",
              "    <Unit_R3 Value = \"32\" />",
              "    <Scaler_R3 Value = \"0\" />",
              "    <Value_R3 Value = \"6\" />",
              "    <Signature_mA_R2_R3 Value=\"\" />",
              "  </SMLTupleEntry>",
              "</ParameterValue>"})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto value =
        ExpectRoundTrips<T_SML_ProcParValue>(xmlParameterValue, FromHex(c.Pdu), c.Xml);
    EXPECT_EQ(value->Tag, c.Tag);
    // Tags read in a longer form are written in the shortest one.
    std::string longTag = FromHex(c.Pdu);
    // Bytes 1 and 2 hold the short tag, such as 62 04. They become 69 00 00 00 00 00 00 00 04,
    // where 69 announces nine bytes including itself. The tag byte is copied out by substr before
    // replace changes the string.
    longTag.replace(1, 2, FromHex("69 00 00 00 00 00 00 00") + longTag.substr(2, 1));
    EXPECT_EQ(ToHex(PduOf(*FromPdu<T_SML_ProcParValue>(xmlParameterValue, longTag))),
              ToHex(FromHex(c.Pdu)));
  }
}

struct TFailureCase {
  const char* Name;
  // PDU and XML readers share this signature, so one table can hold failures of both forms.
  TOutcome (*Read)(TXMLId, std::string_view);
  TXMLId Id;
  std::string Input;
  // A PduError carries the number of bytes consumed when the read failed; Plain has no index and
  // also occurs for some PDU input.
  TOutcome Expected;
};

TEST(ParameterTree, FailuresNameTheNodeTheListOrTheChoice) {
  // An index includes the byte or tag that caused the failure. In "child of 2" the bytes 73 01 01
  // 71 72 have been read, which gives 5. In "value, tag -4" the header 72, the type byte 65 and
  // four data bytes give 6, and FF FF FF FC is taken as a signed 32-bit number. With two
  // alternatives in the XML the first is accepted, and the second stands where the stop tag is
  // due. In "deep failure" the middle node is closed with another node tag than the one that
  // opened it.
  const TFailureCase cases[] = {
      {"node of 4", PduReadOutcome<T_SML_Tree>, xml_SML_Tree, FromHex("74 01 01 01 01"),
       PduError("\"T_SML_Tree\" : Wrong number of elements. Expected=3, found=4.", 1)},
      {"node not a list", PduReadOutcome<T_SML_Tree>, xml_SML_Tree, FromHex("03 01 01"),
       PduError("\"T_SML_Tree\" : illegal Sequence TLField 0x03", 1)},
      {"child list not a list", PduReadOutcome<T_SML_Tree>, xml_SML_Tree, FromHex("73 01 01 02 41"),
       Plain("\"T_ListOf_SML_Tree\" illegal TLField")},
      {"child of 2", PduReadOutcome<T_SML_Tree>, xml_SML_Tree, FromHex("73 01 01 71 72 01 01"),
       PduError("\"T_SML_Tree\" : Wrong number of elements. Expected=3, found=2.", 5)},
      {"value, header 73", PduReadOutcome<T_SML_Tree>, xml_SML_Tree,
       FromHex("73 01 73 62 01 62 05 01"), PduError("Expected 0x72 found 0x73", 3)},
      {"value, signed tag", PduReadOutcome<T_SML_Tree>, xml_SML_Tree,
       FromHex("73 01 72 52 01 62 05 01"), PduError("\"T_SML_ProcParValue\" illegal TLField", 4)},
      {"value, tag 5", PduReadOutcome<T_SML_Tree>, xml_SML_Tree, FromHex("73 01 72 62 05 62 05 01"),
       PduError("T_SML_ProcParValue.CreateFromPduStr : illegal Tag 5", 5)},
      {"value, tag 0", PduReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       FromHex("72 62 00 62 05"),
       PduError("T_SML_ProcParValue.CreateFromPduStr : illegal Tag 0", 3)},
      {"value, tag -4", PduReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       FromHex("72 65 FF FF FF FC 62 05"),
       PduError("T_SML_ProcParValue.CreateFromPduStr : illegal Tag -4", 6)},
      // The tag's bits above the low 32 do not make it legal or illegal.
      {"value, tag 5 with high bits", PduReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       FromHex("72 69 12 34 56 78 00 00 00 05 62 05"),
       PduError("T_SML_ProcParValue.CreateFromPduStr : illegal Tag 5", 10)},
      {"value, alternative fails", PduReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       FromHex("72 62 04 62 05"), PduError("Expected 0x72 found 0x62", 4)},
      {"value without wrapper alternative", XmlReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       "<ParameterValue><SecIndex Value=\"7\"/></ParameterValue>",
       Plain("T_SML_ProcParValue.CreateFromXml : illegal choice")},
      {"value, empty", XmlReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       "<ParameterValue></ParameterValue>",
       Plain("T_SML_ProcParValue.CreateFromXml : illegal choice")},
      {"value, two alternatives", XmlReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       "<ParameterValue><SMLTime><SecIndex Value=\"7\"/></SMLTime>"
       "<SMLTime><SecIndex Value=\"8\"/></SMLTime></ParameterValue>",
       Plain("Stop tag \"ParameterValue\" expected")},
      {"value, inner choice empty", XmlReadOutcome<T_SML_ProcParValue>, xmlParameterValue,
       "<ParameterValue><SMLValue></SMLValue></ParameterValue>",
       Plain("T_SML_Value.CreateFromXml : illegal choice")},
      {"child list holding a path entry", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree><ParameterName Value=\"0x01\"/><ChildList Qty=\"1\">"
       "<_OctetString Value=\"0x01\"/></ChildList></_SML_Tree>",
       Plain("Start tag \"_SML_Tree\" expected")},
      {"child list count", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree><ParameterName Value=\"0x01\"/><ChildList Qty=\"2\">"
       "<_SML_Tree><ParameterName Value=\"0x02\"/></_SML_Tree></ChildList></_SML_Tree>",
       Plain("ExpectedQty=2, ActualQty=1")},
      {"deep failure", XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       "<_SML_Tree><ParameterName Value=\"0x01\"/><ChildList Qty=\"1\">"
       "<_SML_Tree><ParameterName Value=\"0x02\"/><ChildList Qty=\"1\">"
       "<_SML_Tree><ParameterName Value=\"0x03\"/></_SML_Tree></ChildList>"
       "</ParameterTree></ChildList></_SML_Tree>",
       Plain("Stop tag \"_SML_Tree\" expected")},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Read(c.Id, c.Input), c.Expected);
  }
}

// Create makes the mandatory name with an empty value and leaves both optional fields null, so a
// new node can be written at once.
TEST(ParameterTree, DefaultNodeIsAnEmptyNameAndWrites) {
  const auto tree = T_SML_Tree::Create(xmlParameterTree);
  ASSERT_NE(tree->ParameterName, nullptr);
  EXPECT_EQ(tree->ParameterName->XMLId, xmlParameterName);
  EXPECT_EQ(tree->ParameterValue, nullptr);
  EXPECT_EQ(tree->ChildList, nullptr);
  // The three 01 bytes look alike but differ in meaning: the first is an empty octet string, the
  // other two are absent fields. Position decides, and in XML just the name is written.
  EXPECT_EQ(ToHex(PduOf(*tree)), "73 01 01 01");
  EXPECT_EQ(XmlOf(*tree),
            Lines({"<ParameterTree>", "  <ParameterName Value=\"\" />", "</ParameterTree>"}));
}

}  // namespace
