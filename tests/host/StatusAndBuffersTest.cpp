// The status record, the result buffers and the version text at the exports:
// failure texts cut to 255 bytes, what a record keeps across calls, the
// caller's handle set to null without releasing what it held, null argument
// pointers, the buffer functions on null and empty results, and the version.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "HostFixture.h"

namespace {

using namespace hosttest;

using StatusAndBuffersTest = HostTest;

// An unknown tag name of Length letters as the first tag fails with a text of
// Length + 21 characters, just behind the tag.
TEST_F(StatusAndBuffersTest, FailureTextIsCutTo255Bytes) {
  for (const std::size_t length : {233u, 234u, 235u, 279u, 300u}) {
    const std::string name(length, 'Q');
    const std::string text = "'" + name + "' unknown identifier";
    SCOPED_TRACE(text.size());
    TCall call;
    call.XmlToPdu("<" + name + ">");
    EXPECT_TRUE(call.Is(LORTEX_XML_ERROR, text, static_cast<int32_t>(length) + 2));
    // Explicitly: the first 255 bytes of the text, then the NUL.
    const auto* raw = reinterpret_cast<const char*>(&call.Status);
    const std::size_t kept = text.size() < 255 ? text.size() : 255;
    EXPECT_EQ(std::string(raw + 4, kept), text.substr(0, kept));
    EXPECT_EQ(raw[4 + kept], '\0');
    if (text.size() >= 255) {
      EXPECT_EQ(4 + kept, 259u);
    }
  }
}

// One record through a series of calls: each call writes only what its
// outcome writes, whatever earlier calls left there.
TEST_F(StatusAndBuffersTest, RecordKeepsWhatACallDoesNotWrite) {
  const std::string longName(300, 'Q');
  const std::string longText = "'" + longName + "' unknown identifier";
  const std::string pdu = ExamplePdu();
  const std::string xml = ExampleXml();
  const std::string cut = pdu.substr(0, 20);
  const std::string longXml = "<" + longName + ">";
  const std::string empty;

  struct TStep {
    const char* Name;
    std::function<void(TLortexBuffer*, TLortexStatus*)> Call;
    int32_t Kind;
    std::optional<std::string> Text;  // nullopt: unchanged
    std::optional<int32_t> Index;     // nullopt: unchanged
  };
  const auto pduToXml = [](std::string Pdu) {
    return [Pdu](TLortexBuffer* Buffer, TLortexStatus* Status) {
      Lortex().PduToXml(reinterpret_cast<const uint8_t*>(Pdu.data()),
                        static_cast<int32_t>(Pdu.size()), Buffer, Status);
    };
  };
  const auto xmlToPdu = [](std::string Xml) {
    return [Xml](TLortexBuffer* Buffer, TLortexStatus* Status) {
      Lortex().XmlToPdu(Xml.c_str(), Buffer, Status);
    };
  };
  const TStep steps[] = {
      {"long XML failure", xmlToPdu(longXml), LORTEX_XML_ERROR, longText, 302},
      // The short text ends in a NUL; the long text's bytes behind it stay.
      {"PDU failure", pduToXml(cut), LORTEX_PDU_ERROR, "Wrong encoding in pdu at byte index 20",
       20},
      {"PDU success", pduToXml(pdu), LORTEX_NO_ERROR, std::nullopt, 23},
      {"empty PDU block", pduToXml(empty), LORTEX_NO_ERROR, std::nullopt, std::nullopt},
      {"XML success", xmlToPdu(xml), LORTEX_NO_ERROR, std::nullopt, std::nullopt},
      {"CRC mismatch", pduToXml(BadCrcPdu()), LORTEX_CRC_ERROR, "CRC error in message 1", 0},
      {"XML success after CRC mismatch", xmlToPdu(xml), LORTEX_NO_ERROR, std::nullopt,
       std::nullopt},
      {"XML failure at 0", xmlToPdu("word"), LORTEX_XML_ERROR,
       "Start tag \"_SML_Message\" expected", 0},
      {"empty XML", xmlToPdu(empty), LORTEX_NO_ERROR, std::nullopt, std::nullopt},
  };
  TLortexStatus status = SentinelStatus();
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    const TLortexStatus before = status;
    TResult result;
    step.Call(&result.Handle, &status);
    EXPECT_TRUE(StatusIs(status, before, step.Kind, step.Text, step.Index));
  }
}

// Each conversion sets the caller's variable to null before anything else,
// without releasing the buffer it held: that buffer stays readable.
TEST_F(StatusAndBuffersTest, ConversionNullsHandleWithoutReleasingIt) {
  const std::string pdu = ExamplePdu();
  const std::string xml = ExampleXml();
  const struct {
    const char* Name;
    std::function<void(TLortexBuffer*, TLortexStatus*)> Call;
    bool HandsOver;
  } cases[] = {
      {"PduToXml success",
       [&](TLortexBuffer* b, TLortexStatus* s) {
         Lortex().PduToXml(reinterpret_cast<const uint8_t*>(pdu.data()), 22, b, s);
       },
       true},
      {"PduToXml null address",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().PduToXml(nullptr, 5, b, s); }, true},
      {"XmlToPdu success",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().XmlToPdu(xml.c_str(), b, s); }, true},
      {"XmlToPdu failure",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().XmlToPdu("word", b, s); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCall earlier;
    earlier.PduToXml(pdu);
    ASSERT_NE(earlier.Result.Handle, nullptr);

    TResult variable;
    variable.Handle = earlier.Result.Handle;
    TLortexStatus status = SentinelStatus();
    c.Call(&variable.Handle, &status);
    if (c.HandsOver) {
      EXPECT_NE(variable.Handle, nullptr);
      EXPECT_NE(variable.Handle, earlier.Result.Handle);
    } else {
      EXPECT_EQ(variable.Handle, nullptr);
    }
    if (variable.Handle == earlier.Result.Handle) variable.Handle = nullptr;
    EXPECT_EQ(earlier.Result.Bytes(), xml);
  }
}

// A null handle variable or a null record makes a conversion do nothing.
TEST_F(StatusAndBuffersTest, NullArgumentPointersMakeTheCallDoNothing) {
  const std::string pdu = ExamplePdu();
  const std::string xml = ExampleXml();
  const auto* ref = reinterpret_cast<const uint8_t*>(pdu.data());
  const struct {
    const char* Name;
    std::function<void(TLortexBuffer*, TLortexStatus*)> Call;
  } calls[] = {
      {"PduToXml success",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().PduToXml(ref, 22, b, s); }},
      {"PduToXml failure",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().PduToXml(ref, 20, b, s); }},
      {"PduToXml null address",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().PduToXml(nullptr, 5, b, s); }},
      {"XmlToPdu success",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().XmlToPdu(xml.c_str(), b, s); }},
      {"XmlToPdu failure",
       [&](TLortexBuffer* b, TLortexStatus* s) { Lortex().XmlToPdu("word", b, s); }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.Name);
    const TLortexStatus before = SentinelStatus();
    TLortexStatus status = before;
    c.Call(nullptr, &status);
    EXPECT_EQ(std::memcmp(&status, &before, sizeof status), 0) << "the record was written";

    TCall earlier;
    earlier.PduToXml(pdu);
    TLortexBuffer variable = earlier.Result.Handle;
    c.Call(&variable, nullptr);
    EXPECT_EQ(variable, earlier.Result.Handle) << "the handle variable was written";
    EXPECT_EQ(earlier.Result.Bytes(), xml);

    c.Call(nullptr, nullptr);
  }
}

TEST_F(StatusAndBuffersTest, BufferFunctionsOnNullHandle) {
  EXPECT_EQ(Lortex().LortexBufferData(nullptr), nullptr);
  EXPECT_EQ(Lortex().LortexBufferSize(nullptr), 0);
  TLortexBuffer variable = nullptr;
  Lortex().LortexReleaseBuffer(&variable);
  EXPECT_EQ(variable, nullptr);
}

// An empty result is a handle all the same, with no storage.
TEST_F(StatusAndBuffersTest, EmptyResultHasHandleButNoData) {
  TCall fromPdu;
  fromPdu.PduToXml("");
  TCall fromXml;
  fromXml.XmlToPdu("");
  for (const TCall* call : {&fromPdu, &fromXml}) {
    ASSERT_NE(call->Result.Handle, nullptr);
    EXPECT_EQ(Lortex().LortexBufferData(call->Result.Handle), nullptr);
    EXPECT_EQ(Lortex().LortexBufferSize(call->Result.Handle), 0);
  }
}

TEST_F(StatusAndBuffersTest, DataAndSizeDescribeTheResult) {
  TCall call;
  call.PduToXml(ExamplePdu());
  const uint8_t* data = Lortex().LortexBufferData(call.Result.Handle);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Lortex().LortexBufferSize(call.Result.Handle), 264);
  // The same storage on every call, holding the text and no NUL after it.
  EXPECT_EQ(Lortex().LortexBufferData(call.Result.Handle), data);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 264), ExampleXml());
}

// Releasing sets the variable to null; a second release through the same
// variable finds null and frees nothing.
TEST_F(StatusAndBuffersTest, ReleaseTwiceThroughTheSameVariable) {
  TCall call;
  call.PduToXml(ExamplePdu());
  ASSERT_NE(call.Result.Handle, nullptr);
  Lortex().LortexReleaseBuffer(&call.Result.Handle);
  EXPECT_EQ(call.Result.Handle, nullptr);
  Lortex().LortexReleaseBuffer(&call.Result.Handle);
  EXPECT_EQ(call.Result.Handle, nullptr);
}

TEST_F(StatusAndBuffersTest, VersionIsStaticUtf16Text) {
  const uint16_t* first = Lortex().LortexVersion();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Lortex().LortexVersion(), first);
  const uint16_t expected[8] = {'S', 'M', 'L', ' ', '3', '.', '0', 0};
  EXPECT_EQ(std::memcmp(first, expected, sizeof expected), 0);
  // A conversion in between changes nothing.
  TCall call;
  call.PduToXml(ExamplePdu());
  EXPECT_EQ(Lortex().LortexVersion(), first);
  EXPECT_EQ(std::memcmp(first, expected, sizeof expected), 0);
}

}  // namespace
