// Hostile sizes: claimed lengths and counts far beyond the data, very long
// runs of messages, very deep nesting and endless comments. Each call fails
// cleanly or succeeds, in time and memory linear in its input, and nothing
// reserves memory from a length or count that the input claims.
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "AllocationProbe.h"
#include "HostOutcome.h"

namespace hosttest {
namespace {

// The exact size is reserved first, so an input of many megabytes is built in one block and in
// linear time. That matters because timed runs build their input inside the measurement.
std::string Repeat(std::string_view Unit, std::size_t Count) {
  std::string out;
  out.reserve(Unit.size() * Count);
  for (std::size_t i = 0; i < Count; ++i) out.append(Unit);
  return out;
}

// The best of three runs, in seconds.
double Seconds(const std::function<void()>& Run) {
  // The start value is larger than a run can take, so the first run replaces it. Keeping the
  // minimum drops runs slowed by other work on the machine, and the steady clock does not jump
  // when the system time is set.
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Run();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

class HostileSizes : public HostTest {};

// False where a tool such as valgrind puts an operator new of its own in place.
bool ProbeSeesTheLibrary() {
  TAllocationProbe probe;
  OutcomeOfPduToXml(ExamplePdu());
  return probe.Peak().LargestBlock > 0;
}

// Input 8 times as large may take at most 24 times as long: linear growth
// gives 8, quadratic 64.
constexpr double SizeFactor = 8, TimeFactor = 24;

// RunOfSize gets a size and builds and converts its own input, so both are timed. With a small run
// of 2 ms, the large one must stay below 48 ms. Small has to be big enough that the small run is
// not mere timer noise.
void ExpectLinearTime(const std::function<void(std::size_t)>& RunOfSize, std::size_t Small) {
  const double small = Seconds([&] { RunOfSize(Small); });
  const double large = Seconds([&] { RunOfSize(static_cast<std::size_t>(SizeFactor) * Small); });
  EXPECT_LT(large, TimeFactor * small) << "small " << small << " s, large " << large << " s";
}

// The CRC of 0 need not match: RunUnit encodes such a message, and the test using it expects the
// resulting bytes to decode without a CRC error.
std::string Message(std::string_view Body) {
  return "<_SML_Message><TransactionId Value=\"\\t\" /><GroupNo Value = \"0\" />"
         "<AbortOnError Value = \"0\" /><MessageBody>" +
         std::string(Body) +
         "</MessageBody><CRC16 Value = \"0\" /><EndOfSMlMessage /></_SML_Message>\r\n";
}

// A message head and a body tag; the body's bytes follow.
std::string PduHead(std::string_view BodyTag) {
  // 76 opens the message list of six, 02 74 is the transaction id "t", and 72 opens the body's
  // pair of tag and content. 65 announces a four-byte tag whose upper two bytes are the 00 00
  // here, so BodyTag gives just the lower two.
  return FromHex("76 02 74 62 00 62 00 72 65 00 00") + FromHex(BodyTag);
}

TEST_F(HostileSizes, OctetStringLengthClaimsFailWithoutReservingIt) {
  struct TClaim {
    const char* What;
    const char* TLField;
  };
  // Each TL byte adds its low four bits to the length, and a set top bit says that another TL byte
  // follows. 84 80 80 80 80 80 80 00 thus gives the nibbles 4 0 0 0 0 0 0 0, which is 0x40000000
  // or 1 GiB.
  const TClaim claims[] = {
      {"2 GiB less one", "87 8F 8F 8F 8F 8F 8F 0F"},
      {"1 GiB", "84 80 80 80 80 80 80 00"},
      {"2 GiB and more, negative in 32 bits", "88 80 80 80 80 80 80 00"},
      {"beyond 32 bits, wrapping", "8F 8F 8F 8F 8F 8F 8F 8F 8F 8F 8F 0F"},
  };
  for (const TClaim& c : claims) {
    SCOPED_TRACE(c.What);
    // The claim stands where the transaction id belongs, with only 1000 bytes behind it.
    const std::string pdu = FromHex("76") + FromHex(c.TLField) + Repeat("A", 1000);
    TAllocationProbe probe;
    const TCallOutcome o = OutcomeOfPduToXml(pdu);
    EXPECT_EQ(o.Kind, LORTEX_PDU_ERROR) << o.Message;
    // A failed PDU conversion still hands over a result, unlike a failed XML conversion, which
    // hands over none.
    EXPECT_TRUE(o.HasBuffer);
    EXPECT_LE(o.Index, static_cast<int32_t>(pdu.size()));
    EXPECT_LT(probe.Peak().LargestBlock, 64 * 1024);
  }
}

// A get-profile-list request whose tree path claims two billion elements
// and holds Count of them: the data runs out first.
std::string ListClaim(std::size_t Count) {
  // The six 01 are omitted optional fields. The nibbles after the list type F are 7 7 3 5 9 4 0 0,
  // so the count is 0x77359400 = 2,000,000,000. Each element 02 41 is a one-byte string.
  return PduHead("04 00") + FromHex("79 01 01 01 01 01 01") + FromHex("F7 87 83 85 89 84 80 00") +
         Repeat(FromHex("02 41"), Count);
}

TEST_F(HostileSizes, ListCountClaimFailsWhenTheDataRunsOut) {
  const std::string pdu = ListClaim(1000);
  TAllocationProbe probe;
  const TCallOutcome o = OutcomeOfPduToXml(pdu);
  EXPECT_EQ(o.Kind, LORTEX_PDU_ERROR);
  // The index is one past the last byte: 28 bytes of head and 1000 elements of two bytes give
  // 2028.
  EXPECT_EQ(o.Message, "Wrong encoding in pdu at byte index " + std::to_string(pdu.size()));
  EXPECT_LT(probe.Peak().LargestBlock, 64 * 1024);
  ExpectLinearTime([](std::size_t n) { OutcomeOfPduToXml(ListClaim(n)); }, 20000);
}

TEST_F(HostileSizes, ListCountClaimHoldsMemoryLinearInTheData) {
  // If the probe counted nothing, both peaks would be 0 and the strict comparison at the end would
  // fail.
  if (!ProbeSeesTheLibrary())
    GTEST_SKIP() << "the library's operator new is not the test program's";
  auto peakOf = [](std::size_t n) {
    const std::string pdu = ListClaim(n);
    TAllocationProbe probe;
    OutcomeOfPduToXml(pdu);
    return probe.Peak().PeakBytes;
  };
  const int64_t small = peakOf(20000), large = peakOf(160000);
  // Eight times the elements may hold less than 16 times the memory, twice what linear growth
  // gives; quadratic growth would give 64.
  EXPECT_LT(large, 16 * small) << small << " and " << large << " bytes";
}

TEST_F(HostileSizes, XmlQtyOfTwoBillionFailsAtTheCount) {
  // Three elements are present, so the count check has to fail after them, whatever Qty says.
  // 4294967295 is the largest unsigned 32-bit value and would be -1 if read as signed.
  const std::string elements = Repeat("<_OctetString Value=\"\\a\" />", 3);
  for (const char* qty : {"2000000000", "4294967295", "0x7FFFFFFF"}) {
    SCOPED_TRACE(qty);
    const std::string xml =
        Message("<GetProfileListRequest><ParameterTreePath Qty = \"" + std::string(qty) + "\" >" +
                elements + "</ParameterTreePath></GetProfileListRequest>");
    TAllocationProbe probe;
    const TCallOutcome o = OutcomeOfXmlToPdu(xml);
    EXPECT_EQ(o.Kind, LORTEX_XML_ERROR);
    EXPECT_NE(o.Message.find("ExpectedQty="), std::string::npos) << o.Message;
    EXPECT_FALSE(o.HasBuffer);
    EXPECT_LT(probe.Peak().LargestBlock, 64 * 1024);
  }
}

// Every body kind once and a message with a 4000-byte signature ten times.
std::string RunUnit() {
  std::string unit;
  // Seeds that do not convert are left out, since one of them would make the whole run fail.
  for (const std::string& pdu : SeedFiles("pdu"))
    if (OutcomeOfPduToXml(pdu).Kind == LORTEX_NO_ERROR) unit += pdu;
  // 4000 bytes stay below the length of 4093 that the encoder is known to refuse.
  const TCallOutcome big =
      OutcomeOfXmlToPdu(Message("<CloseRequest><GlobalSignature Value=\"\\" +
                                std::string(4000, 's') + "\" /></CloseRequest>"));
  EXPECT_EQ(big.Kind, LORTEX_NO_ERROR) << big.Message;
  return unit + Repeat(big.Bytes, 10);
}

TEST_F(HostileSizes, LongRunOfValidMessagesConvertsBothWays) {
  const std::string unit = RunUnit();
  // The division rounds down, so the block holds whole units and at most 24 MiB.
  const std::string pdu = Repeat(unit, 24 * 1024 * 1024 / unit.size());
  TCallOutcome xml;
  int64_t peak = 0;
  {
    // The probe's scope ends before the way back, so the peak belongs to this conversion alone. It
    // includes the copy that OutcomeOf makes of the result, so the XML is held at least twice.
    TAllocationProbe probe;
    xml = OutcomeOfPduToXml(pdu);
    peak = probe.Peak().PeakBytes;
  }
  ASSERT_EQ(xml.Kind, LORTEX_NO_ERROR) << xml.Message;
  // On success the index is the block's size plus one.
  EXPECT_EQ(xml.Index, static_cast<int32_t>(pdu.size()) + 1);
  EXPECT_LT(peak, 4 * static_cast<int64_t>(pdu.size() + xml.Bytes.size()) + (1 << 20));
  const TCallOutcome back = OutcomeOfXmlToPdu(xml.Bytes);
  ASSERT_EQ(back.Kind, LORTEX_NO_ERROR) << back.Message;
  // EXPECT_TRUE keeps a mismatch from printing both blocks of many megabytes, as EXPECT_EQ would.
  EXPECT_TRUE(back.Bytes == pdu);

  ExpectLinearTime([&](std::size_t n) { OutcomeOfPduToXml(Repeat(unit, n)); }, 16);
  const std::string unitXml = OutcomeOfPduToXml(unit).Bytes;
  ExpectLinearTime([&](std::size_t n) { OutcomeOfXmlToPdu(Repeat(unitXml, n)); }, 16);
}

// Prefix and Suffix stand once around the text, while Open and Close are repeated once per level.
struct TNesting {
  const char* What;
  std::string Prefix, Open, Close, Suffix;
};

// Text nested Depth levels deep in one kind of element.
std::string Nested(const TNesting& N, std::size_t Depth) {
  return N.Prefix + Repeat(N.Open, Depth) + Repeat(N.Close, Depth) + N.Suffix;
}

TEST_F(HostileSizes, XmlNestedHundredThousandDeepFailsCleanly) {
  const std::string tree =
      "<GetProcParameterResponse><ServerId Value=\"\\s\" /><ParameterTreePath Qty = \"0\" >"
      "</ParameterTreePath><ParameterTree><ParameterName Value=\"\\n\" />";
  const std::string treeEnd = "</ParameterTree></GetProcParameterResponse>";
  // The byte 01 occurs nowhere else in the message, so it marks where the body goes and lets the
  // text be cut into head and tail.
  const std::string message = Message("\x01");
  const std::string head = message.substr(0, message.find('\x01'));
  const std::string tail = message.substr(message.find('\x01') + 1);
  const TNesting kinds[] = {
      {"trees", head + tree, "<ChildList Qty = \"1\" ><_SML_Tree><ParameterName Value=\"\\n\" />",
       "</_SML_Tree></ChildList>", treeEnd + tail},
      {"lists", head + tree, "<ChildList Qty = \"1\" >", "</ChildList>", treeEnd + tail},
      {"choices", head.substr(0, head.size() - 13), "<MessageBody>", "</MessageBody>", tail},
      {"parameter values", head + tree, "<ParameterValue>", "</ParameterValue>", treeEnd + tail},
      {"optional wrappers", head + tree, "<Optional>", "</Optional>", treeEnd + tail},
      {"messages", "", "<_SML_Message>", "</_SML_Message>", ""},
  };
  for (const TNesting& n : kinds) {
    SCOPED_TRACE(n.What);
    const std::string xml = Nested(n, 100000);
    const TCallOutcome o = OutcomeOfXmlToPdu(xml);
    EXPECT_EQ(o.Kind, LORTEX_XML_ERROR);
    EXPECT_FALSE(o.HasBuffer);
    EXPECT_LE(o.Index, static_cast<int32_t>(xml.size()));
    // 12500 levels grow to the same 100000 as above.
    ExpectLinearTime([&](std::size_t depth) { OutcomeOfXmlToPdu(Nested(n, depth)); }, 12500);
  }
}

TEST_F(HostileSizes, PduTreeNestedHundredThousandDeepFailsAtTheBound) {
  // A tree node: a name, no value, a child list of one node.
  const std::string pdu =
      PduHead("05 01") + FromHex("73 02 73 71 02 41") + Repeat(FromHex("73 02 41 01 71"), 100000);
  const TCallOutcome o = OutcomeOfPduToXml(pdu);
  EXPECT_EQ(o.Kind, LORTEX_PDU_ERROR);
  EXPECT_NE(o.Message.find("nested deeper than 100 levels"), std::string::npos) << o.Message;
}

TEST_F(HostileSizes, MillionCommentOpenersWithoutClose) {
  // A reader that searched to the end for the missing close at every opener would take quadratic
  // time, which the timing below would show.
  for (const char* opener : {"(*", "<!--", "<?", "<!", "//", "<"}) {
    SCOPED_TRACE(opener);
    const TCallOutcome o = OutcomeOfXmlToPdu(Repeat(opener, 1000000));
    // Whether such text is an error may depend on the opener; either way a result exists exactly
    // on success, and it is empty.
    EXPECT_TRUE(o.Kind == LORTEX_NO_ERROR || o.Kind == LORTEX_XML_ERROR) << o.Message;
    EXPECT_EQ(o.HasBuffer, o.Kind == LORTEX_NO_ERROR);
    EXPECT_TRUE(o.Bytes.empty());
    ExpectLinearTime([&](std::size_t n) { OutcomeOfXmlToPdu(Repeat(opener, n)); }, 125000);
  }
}

}  // namespace
}  // namespace hosttest
