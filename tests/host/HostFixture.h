#pragma once
// What the host tests share: the library, loaded once per program by file
// name with its six exports resolved by name; a status record pre-filled with
// a sentinel byte so that every byte a call must not write can be checked; a
// result handle that releases itself; and the close-response example message
// in both forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tests/HexBytes.h"
#include "tools/LortexLoader.h"

namespace hosttest {

// Loads the library before the first test and unloads it after the last.
class THostLibrary : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    Loaded = Api.Load(LORTEX_LIBRARY_PATH, error);
    ASSERT_TRUE(Loaded) << LORTEX_LIBRARY_PATH << ": " << error;
  }
  void TearDown() override {
    Api.Unload();
    Loaded = false;
  }

  static inline TLortexApi Api;
  static inline bool Loaded = false;
};

inline const TLortexApi& Lortex() {
  return THostLibrary::Api;
}

// Every test runs with the library loaded.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(THostLibrary::Loaded) << "the library is not loaded"; }
};

// The byte every status record holds before a call; a field that a call must
// leave alone still holds it afterwards.
inline constexpr uint8_t Sentinel = 0xA5;
inline constexpr int32_t SentinelInt = static_cast<int32_t>(0xA5A5A5A5u);

inline TLortexStatus SentinelStatus() {
  TLortexStatus s;
  std::memset(&s, Sentinel, sizeof s);
  return s;
}

// The failure text Text as a call writes it into Status: cut to 255 bytes and
// ended by NUL, the rest of the field left as it was.
inline void FillText(TLortexStatus& Status, std::string_view Text) {
  const std::size_t n = Text.size() < 255 ? Text.size() : 255;
  std::memcpy(Status.ErrorMessage, Text.data(), n);
  Status.ErrorMessage[n] = '\0';
}

// What a call must have made of the record Before: ErrorKind Kind; the text
// Text or, with nullopt, the whole ErrorMessage unchanged; ErrorIndex Index
// or, with nullopt, unchanged. A call that reports a failure and then
// replaces the report writes the replaced text Earlier first, whose bytes
// behind the final NUL stay. All 264 bytes are compared.
inline ::testing::AssertionResult StatusIs(const TLortexStatus& Actual, const TLortexStatus& Before,
                                           int32_t Kind, std::optional<std::string_view> Text,
                                           std::optional<int32_t> Index,
                                           std::optional<std::string_view> Earlier = {}) {
  TLortexStatus expected = Before;
  expected.ErrorKind = Kind;
  if (Earlier) FillText(expected, *Earlier);
  if (Text) FillText(expected, *Text);
  if (Index) expected.ErrorIndex = *Index;
  if (std::memcmp(&Actual, &expected, sizeof expected) == 0) return ::testing::AssertionSuccess();
  const auto* a = reinterpret_cast<const uint8_t*>(&Actual);
  const auto* e = reinterpret_cast<const uint8_t*>(&expected);
  std::size_t first = 0;
  while (a[first] == e[first]) ++first;
  const auto text = [](const TLortexStatus& s) {
    return std::string(s.ErrorMessage, strnlen(s.ErrorMessage, sizeof s.ErrorMessage));
  };
  char bytes[64];
  std::snprintf(bytes, sizeof bytes, "0x%02X instead of 0x%02X", a[first], e[first]);
  return ::testing::AssertionFailure()
         << "first differing byte at offset " << first << ": " << bytes << "\n  kind "
         << Actual.ErrorKind << ", expected " << expected.ErrorKind << "\n  index "
         << Actual.ErrorIndex << ", expected " << expected.ErrorIndex << "\n  text \""
         << text(Actual) << "\"\n  expected \"" << text(expected) << "\"";
}

// A result handle that the test owns; released when it goes out of scope.
struct TResult {
  TLortexBuffer Handle = nullptr;

  TResult() = default;
  TResult(const TResult&) = delete;
  TResult& operator=(const TResult&) = delete;
  ~TResult() { Lortex().LortexReleaseBuffer(&Handle); }

  // The bytes behind the handle, read through the exports.
  std::string Bytes() const {
    const uint8_t* data = Lortex().LortexBufferData(Handle);
    const int32_t size = Lortex().LortexBufferSize(Handle);
    if (!data || size <= 0) return {};
    return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
  }
};

// One conversion as a host makes it: a fresh record full of the sentinel, a
// fresh handle variable.
struct TCall {
  TLortexStatus Before = SentinelStatus();
  TLortexStatus Status = Before;
  TResult Result;

  void PduToXml(std::string_view Pdu) {
    Lortex().PduToXml(reinterpret_cast<const uint8_t*>(Pdu.data()),
                      static_cast<int32_t>(Pdu.size()), &Result.Handle, &Status);
  }
  void XmlToPdu(const char* Xml) { Lortex().XmlToPdu(Xml, &Result.Handle, &Status); }
  void XmlToPdu(const std::string& Xml) { XmlToPdu(Xml.c_str()); }

  ::testing::AssertionResult Is(int32_t Kind, std::optional<std::string_view> Text,
                                std::optional<int32_t> Index,
                                std::optional<std::string_view> Earlier = {}) const {
    return StatusIs(Status, Before, Kind, Text, Index, Earlier);
  }
};

inline std::string Bytes(std::initializer_list<int> List) {
  std::string out;
  for (int b : List) out.push_back(static_cast<char>(b));
  return out;
}

// The example message: a close response without signature, transaction id
// 01 02 03 04, CRC BB B5.
inline std::string ExamplePdu() {
  return Bytes({0x76, 0x05, 0x01, 0x02, 0x03, 0x04, 0x62, 0x00, 0x62, 0x00, 0x72,
                0x65, 0x00, 0x00, 0x02, 0x01, 0x71, 0x01, 0x63, 0xBB, 0xB5, 0x00});
}

// The example with the 0-based byte Pos and those after it replaced by With.
inline std::string PatchedPdu(std::size_t Pos, std::size_t Count, std::string_view With) {
  const std::string pdu = ExamplePdu();
  std::string out = pdu.substr(0, Pos);
  out.append(With);
  out.append(pdu, Pos + Count);
  return out;
}

// The example whose CRC field says BB B6.
inline std::string BadCrcPdu() {
  return PatchedPdu(20, 1, "\xB6");
}

// CRC-16/X-25 of a message's bytes from its list header up to its CRC field,
// with the two bytes of the result exchanged, as the message carries it.
inline uint16_t MessageCrc(std::string_view Window) {
  uint16_t crc = 0xFFFF;
  for (char c : Window) {
    crc ^= static_cast<uint8_t>(c);
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<uint16_t>(crc & 1 ? (crc >> 1) ^ 0x8408 : crc >> 1);
  }
  crc = static_cast<uint16_t>(~crc);
  return static_cast<uint16_t>((crc << 8) | (crc >> 8));
}

// The message of which Window holds everything before the CRC field: the
// window, its CRC field in the shortest form and the end byte.
inline std::string WithCrc(std::string_view Window) {
  const uint16_t crc = MessageCrc(Window);
  std::string out(Window);
  if (crc >= 0x100)
    out += Bytes({0x63, crc >> 8, crc & 0xFF});
  else
    out += Bytes({0x62, crc});
  out += Bytes({0x00});
  return out;
}

// The fields of the example after its transaction id, up to its CRC field.
inline std::string ExampleFieldsAfterTransactionId() {
  return ExamplePdu().substr(6, 12);
}

// The XML of one message as PduToXml writes it, the empty line after it
// included, with the example's fields unless given otherwise.
inline std::string MessageXml(std::string_view TransactionId = "0x01020304",
                              std::string_view Crc = "48053") {
  std::string out;
  out += "<_SML_Message>\r\n";
  out += "  <TransactionId Value=\"" + std::string(TransactionId) + "\" />\r\n";
  out += "  <GroupNo Value = \"0\" />\r\n";
  out += "  <AbortOnError Value = \"0\" />\r\n";
  out += "  <MessageBody>\r\n";
  out += "    <CloseResponse>\r\n";
  out += "    </CloseResponse>\r\n";
  out += "  </MessageBody>\r\n";
  out += "  <CRC16 Value = \"" + std::string(Crc) + "\" />\r\n";
  out += "  <EndOfSMlMessage />\r\n";
  out += "</_SML_Message>\r\n";
  out += "\r\n";
  return out;
}

inline std::string ExampleXml() {
  return MessageXml();
}

// Text with the first occurrence of What replaced by With.
inline std::string Replaced(std::string Text, std::string_view What, std::string_view With) {
  const std::size_t pos = Text.find(What);
  if (pos != std::string::npos) Text.replace(pos, What.size(), With);
  return Text;
}

}  // namespace hosttest
