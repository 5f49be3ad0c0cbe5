// PduToXml at the exports: every outcome of a block of messages (all decoded,
// a CRC mismatch, a decoding failure with and without an index, a failure
// after a mismatch), the XML handed over on each of them, the empty block and
// a null block address.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

std::string ReadFile(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct TPduCase {
  const char* Name;
  std::string Pdu;
  int32_t Kind;
  std::optional<std::string> Text;  // nullopt: ErrorMessage untouched
  std::optional<int32_t> Index;     // nullopt: ErrorIndex untouched
  std::string Xml;                  // the whole result, byte for byte
  // The text of a report that the final one replaced.
  std::optional<std::string> Earlier = std::nullopt;
};

std::string ExampleXmlWithCrc(const char* Crc) {
  return MessageXml("0x01020304", Crc);
}

const std::string GroupNo256 = PatchedPdu(6, 2, Bytes({0x63, 0x01, 0x00}));

const TPduCase PduCases[] = {
    {"Example", ExamplePdu(), LORTEX_NO_ERROR, std::nullopt, 23, ExampleXml()},
    {"TwoMessages", ExamplePdu() + ExamplePdu(), LORTEX_NO_ERROR, std::nullopt, 45,
     ExampleXml() + ExampleXml()},
    {"CutTo20Bytes", ExamplePdu().substr(0, 20), LORTEX_PDU_ERROR,
     "Wrong encoding in pdu at byte index 20", 20, ""},
    {"FollowedByZeroByte", ExamplePdu() + Bytes({0x00}), LORTEX_PDU_ERROR,
     "\"T_SML_Message\" : illegal Sequence TLField 0x00 at byte index 23", 23, ExampleXml()},
    {"IllegalBodyTag", PatchedPdu(12, 4, Bytes({0x00, 0x00, 0x07, 0x00})), LORTEX_PDU_ERROR,
     "T_SML_MessageBody.CreateFromPduStr : illegal Tag 1792 at byte index 16", 16, ""},
    {"GroupNoOutOfRange", GroupNo256, LORTEX_PDU_ERROR, "\"T_Unsigned8\" value 256 out of range", 0,
     ""},
    // The XML of the messages before the failing one stays; a plain error
    // reports index 0 however far the reader got.
    {"SecondMessageOutOfRange", ExamplePdu() + GroupNo256, LORTEX_PDU_ERROR,
     "\"T_Unsigned8\" value 256 out of range", 0, ExampleXml()},
    // Byte indexes count from the start of the block, not of the message.
    {"SecondMessageCutShort", ExamplePdu() + ExamplePdu().substr(0, 20), LORTEX_PDU_ERROR,
     "Wrong encoding in pdu at byte index 42", 42, ExampleXml()},
    {"BadCrc", BadCrcPdu(), LORTEX_CRC_ERROR, "CRC error in message 1", 0,
     ExampleXmlWithCrc("48054")},
    // The decoding failure is reported first and then replaced by the CRC
    // report; its text's bytes behind the CRC text's NUL stay.
    {"BadCrcThenCutShort", BadCrcPdu() + ExamplePdu().substr(0, 20), LORTEX_CRC_ERROR,
     "CRC error in message 1", 0, ExampleXmlWithCrc("48054"),
     "Wrong encoding in pdu at byte index 42"},
    {"BadCrcInFirstAndThird", BadCrcPdu() + ExamplePdu() + BadCrcPdu(), LORTEX_CRC_ERROR,
     "CRC error in message 3", 0,
     ExampleXmlWithCrc("48054") + ExampleXml() + ExampleXmlWithCrc("48054")},
    {"BadCrcInSecondOnly", ExamplePdu() + BadCrcPdu() + ExamplePdu(), LORTEX_CRC_ERROR,
     "CRC error in message 2", 0, ExampleXml() + ExampleXmlWithCrc("48054") + ExampleXml()},
    // A message that fails after its bad CRC field was read does not count.
    {"FailureAfterOwnBadCrc", ExamplePdu() + BadCrcPdu().substr(0, 21), LORTEX_PDU_ERROR,
     "Wrong encoding in pdu at byte index 43", 43, ExampleXml()},
};

using PduToXmlTest = HostTest;

using PduToXmlOutcome = HostTest;

// One case of the table; a fatal failure ends this case only.
void ExpectRecordAndResult(const TPduCase& c) {
  TCall call;
  call.PduToXml(c.Pdu);
  SCOPED_TRACE("PDU " + ToHex(c.Pdu));
  EXPECT_TRUE(call.Is(c.Kind, c.Text, c.Index, c.Earlier));
  // A result is handed over on every outcome, also when it is empty.
  ASSERT_NE(call.Result.Handle, nullptr);
  EXPECT_EQ(Lortex().LortexBufferSize(call.Result.Handle), static_cast<int32_t>(c.Xml.size()));
  EXPECT_EQ(call.Result.Bytes(), c.Xml);
  if (c.Xml.empty()) {
    EXPECT_EQ(Lortex().LortexBufferData(call.Result.Handle), nullptr);
  }
}

TEST_F(PduToXmlOutcome, RecordAndResult) {
  for (const TPduCase& c : PduCases) {
    SCOPED_TRACE(c.Name);
    ExpectRecordAndResult(c);
  }
}

// A PduSize of 0 or less is an empty block, whose address is not read.
TEST_F(PduToXmlTest, EmptyBlockGivesEmptyResultAndKeepsIndex) {
  const std::string pdu = ExamplePdu();
  const struct {
    const char* Name;
    const uint8_t* Ref;
    int32_t Size;
  } cases[] = {
      {"size 0", reinterpret_cast<const uint8_t*>(pdu.data()), 0},
      {"null address, size 0", nullptr, 0},
      {"negative size", reinterpret_cast<const uint8_t*>(pdu.data()), -22},
      {"null address, negative size", nullptr, INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCall call;
    Lortex().PduToXml(c.Ref, c.Size, &call.Result.Handle, &call.Status);
    EXPECT_TRUE(call.Is(LORTEX_NO_ERROR, std::nullopt, std::nullopt));
    ASSERT_NE(call.Result.Handle, nullptr);
    EXPECT_EQ(Lortex().LortexBufferSize(call.Result.Handle), 0);
    EXPECT_EQ(Lortex().LortexBufferData(call.Result.Handle), nullptr);
  }
}

TEST_F(PduToXmlTest, NullBlockAddressWithSizeIsReportedWithEmptyResult) {
  for (const int32_t size : {1, 22, INT32_MAX}) {
    SCOPED_TRACE(size);
    TCall call;
    Lortex().PduToXml(nullptr, size, &call.Result.Handle, &call.Status);
    EXPECT_TRUE(
        call.Is(LORTEX_PDU_ERROR, "PduRef is null while PduSize is " + std::to_string(size), 0));
    ASSERT_NE(call.Result.Handle, nullptr);
    EXPECT_EQ(Lortex().LortexBufferSize(call.Result.Handle), 0);
    EXPECT_EQ(Lortex().LortexBufferData(call.Result.Handle), nullptr);
  }
}

// The message count starts anew in every call.
TEST_F(PduToXmlTest, MessageNumbersCountFromOneInEveryCall) {
  for (int round = 0; round < 2; ++round) {
    TCall second;
    second.PduToXml(ExamplePdu() + BadCrcPdu());
    EXPECT_TRUE(second.Is(LORTEX_CRC_ERROR, "CRC error in message 2", 0));
    TCall first;
    first.PduToXml(BadCrcPdu());
    EXPECT_TRUE(first.Is(LORTEX_CRC_ERROR, "CRC error in message 1", 0));
  }
}

// The shipped sample files are the example in its two forms.
TEST_F(PduToXmlTest, ShippedSampleConvertsBothWays) {
  const std::string pdu = ReadFile(LORTEX_SAMPLES "/close-response.pdu");
  const std::string xml = ReadFile(LORTEX_SAMPLES "/close-response.xml");
  ASSERT_EQ(pdu, ExamplePdu());
  ASSERT_EQ(xml.size(), 264u);
  EXPECT_EQ(xml, ExampleXml());

  TCall toXml;
  toXml.PduToXml(pdu);
  EXPECT_TRUE(toXml.Is(LORTEX_NO_ERROR, std::nullopt, 23));
  EXPECT_EQ(toXml.Result.Bytes(), xml);

  // The result itself, with no NUL behind it, goes back.
  const std::string text = toXml.Result.Bytes();
  TCall toPdu;
  toPdu.XmlToPdu(text);
  EXPECT_TRUE(toPdu.Is(LORTEX_NO_ERROR, std::nullopt, std::nullopt));
  EXPECT_EQ(ToHex(toPdu.Result.Bytes()), ToHex(pdu));
}

}  // namespace
