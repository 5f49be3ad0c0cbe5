// Running out of memory at the exports: each allocation of a conversion is
// made to fail in turn. Nothing escapes, nothing leaks, the record says "Out
// of memory" under the conversion's kinds, a result handed over holds whole
// messages, a CRC mismatch already found is still reported, and a result
// that cannot be made is not handed over.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FailingAllocation.h"
#include "HostFixture.h"

namespace {

using namespace hosttest;

// A Windows DLL takes its memory from its own runtime, out of the program's
// reach.
class OutOfMemoryTest : public HostTest {
 protected:
  void SetUp() override {
#if defined(_WIN32)
    GTEST_SKIP() << "the library does not allocate through the program";
#endif
    HostTest::SetUp();
  }
};

const char OutOfMemory[] = "Out of memory";

std::string TextOf(const TLortexStatus& Status) {
  return std::string(Status.ErrorMessage, strnlen(Status.ErrorMessage, sizeof Status.ErrorMessage));
}

// The allocations of one call of Convert that fails at none of them.
template <class F>
long AllocationsOf(F Convert) {
  TCall call;
  TFailingAllocation counter(-1);
  Convert(call);
  return counter.Count();
}

struct TPduBlock {
  const char* Name;
  std::vector<std::string> Messages;  // the block's messages, back to back
  std::vector<std::string> Xml;       // the XML of each
  int32_t CrcErrorInMessage;          // 0: every CRC matches
};

const TPduBlock PduBlocks[] = {
    {"one message", {ExamplePdu()}, {ExampleXml()}, 0},
    {"three messages",
     {ExamplePdu(), ExamplePdu(), ExamplePdu()},
     {ExampleXml(), ExampleXml(), ExampleXml()},
     0},
    {"bad CRC first",
     {BadCrcPdu(), ExamplePdu()},
     {MessageXml("0x01020304", "48054"), ExampleXml()},
     1},
};

TEST_F(OutOfMemoryTest, PduToXmlReportsEveryFailedAllocation) {
  for (const TPduBlock& block : PduBlocks) {
    SCOPED_TRACE(block.Name);
    std::string pdu;
    for (const auto& m : block.Messages) pdu += m;
    const auto convert = [&pdu](TCall& Call) { Call.PduToXml(pdu); };
    const long total = AllocationsOf(convert);
    ASSERT_GT(total, 0) << "the library does not allocate through the program";
    const std::string crcText = "CRC error in message " + std::to_string(block.CrcErrorInMessage);

    for (long fail = 0; fail < total; ++fail) {
      SCOPED_TRACE("allocation " + std::to_string(fail) + " of " + std::to_string(total));
      TCall call;
      {
        TFailingAllocation failing(fail);
        convert(call);
        ASSERT_TRUE(failing.Failed());
      }
      // A result handed over holds the XML of the messages before the one
      // that could not be converted.
      std::size_t decoded = 0;
      if (call.Result.Handle) {
        const std::string xml = call.Result.Bytes();
        std::string prefix;
        while (decoded < block.Xml.size() && prefix.size() < xml.size())
          prefix += block.Xml[decoded++];
        EXPECT_EQ(xml, prefix);
      }
      EXPECT_EQ(call.Status.ErrorIndex, 0);
      // The mismatch counts once its message is converted: from then on, and
      // when the result itself cannot be made, it is the report.
      const bool crcFound =
          block.CrcErrorInMessage > 0 &&
          (!call.Result.Handle || decoded >= static_cast<std::size_t>(block.CrcErrorInMessage));
      if (crcFound) {
        EXPECT_EQ(call.Status.ErrorKind, LORTEX_CRC_ERROR);
        const std::string text = TextOf(call.Status);
        EXPECT_TRUE(text == crcText || text == OutOfMemory) << text;
      } else {
        EXPECT_EQ(call.Status.ErrorKind, LORTEX_PDU_ERROR);
        EXPECT_EQ(TextOf(call.Status), OutOfMemory);
      }
    }

    // The last allocation of a successful call makes the result: without it
    // there is no result.
    if (block.CrcErrorInMessage == 0) {
      TCall call;
      {
        TFailingAllocation failing(total - 1);
        convert(call);
      }
      EXPECT_TRUE(call.Is(LORTEX_PDU_ERROR, OutOfMemory, 0));
      EXPECT_EQ(call.Result.Handle, nullptr);
    }
  }
}

TEST_F(OutOfMemoryTest, XmlToPduReportsEveryFailedAllocation) {
  const std::string EncodingFailure =
      "\"T_OctetString\" encoding of string of length 4093 not implemented";
  const std::string NotAnInteger = "'12AB' is not a valid integer value";
  const struct {
    const char* Name;
    std::string Xml;
    int32_t Kind;         // of the call without failure
    std::string Failure;  // its text, if it fails
  } texts[] = {
      {"one message", ExampleXml(), LORTEX_NO_ERROR, ""},
      {"two messages", ExampleXml() + ExampleXml(), LORTEX_NO_ERROR, ""},
      {"encoding failure", MessageXml("\\" + std::string(4093, 'a'), "0") + ExampleXml(),
       LORTEX_OBJECT_ERROR, EncodingFailure},
      {"reading failure of a number", Replaced(ExampleXml(), "\"48053\"", "\"12ab\""),
       LORTEX_XML_ERROR, NotAnInteger},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.Name);
    const auto convert = [&t](TCall& Call) { Call.XmlToPdu(t.Xml); };
    const long total = AllocationsOf(convert);
    ASSERT_GT(total, 0) << "the library does not allocate through the program";

    for (long fail = 0; fail < total; ++fail) {
      SCOPED_TRACE("allocation " + std::to_string(fail) + " of " + std::to_string(total));
      TCall call;
      {
        TFailingAllocation failing(fail);
        convert(call);
        ASSERT_TRUE(failing.Failed());
      }
      EXPECT_EQ(call.Result.Handle, nullptr);
      // When the allocation that fails is the one converting the failure's
      // own text, that text stands unconverted; a failure while making that
      // text is running out of memory, too.
      if (TextOf(call.Status) != OutOfMemory) {
        EXPECT_EQ(TextOf(call.Status), t.Failure);
      }
      if (call.Status.ErrorKind == LORTEX_XML_ERROR) {
        EXPECT_GE(call.Status.ErrorIndex, 0);
        EXPECT_LE(call.Status.ErrorIndex, static_cast<int32_t>(t.Xml.size()));
      } else {
        EXPECT_EQ(call.Status.ErrorKind, LORTEX_OBJECT_ERROR);
        EXPECT_EQ(call.Status.ErrorIndex, 0);
      }
    }

    // Every message was read and encoded; only the result could not be made.
    if (t.Kind == LORTEX_NO_ERROR) {
      TCall call;
      {
        TFailingAllocation failing(total - 1);
        convert(call);
      }
      EXPECT_TRUE(call.Is(LORTEX_OBJECT_ERROR, OutOfMemory, 0));
      EXPECT_EQ(call.Result.Handle, nullptr);
    }
  }
}

// The buffer functions and the version allocate nothing, so they cannot fail.
TEST_F(OutOfMemoryTest, BufferFunctionsDoNotAllocate) {
  TCall call;
  call.PduToXml(ExamplePdu());
  const uint8_t* data;
  int32_t size;
  const uint16_t* version;
  bool failed;
  {
    TFailingAllocation failing(0);
    data = Lortex().LortexBufferData(call.Result.Handle);
    size = Lortex().LortexBufferSize(call.Result.Handle);
    version = Lortex().LortexVersion();
    Lortex().LortexReleaseBuffer(&call.Result.Handle);
    failed = failing.Failed();
  }
  EXPECT_FALSE(failed);
  EXPECT_NE(data, nullptr);
  EXPECT_EQ(size, 264);
  EXPECT_NE(version, nullptr);
  EXPECT_EQ(call.Result.Handle, nullptr);
}

}  // namespace
