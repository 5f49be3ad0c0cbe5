#pragma once
// The two conversions as a fuzz target calls them, with the checks that hold
// for every input: the status record tells the truth about the result, the
// text is ended within its field, and nothing the library must not touch is
// touched. A violated check aborts, which the fuzzer reports as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "library/lortex.h"
#include "tests/CallOutcome.h"

#define FUZZ_CHECK(cond)                                                             \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

namespace fuzzcalls {

// Bytes that the library must leave as they are unless it reports a failure.
constexpr char Untouched = '\x5A';
constexpr int32_t UntouchedIndex = -7;

inline TLortexStatus FreshStatus() {
  TLortexStatus status;
  std::memset(&status, Untouched, sizeof status);
  status.ErrorKind = -1;
  status.ErrorIndex = UntouchedIndex;
  return status;
}

inline void CheckStatus(const TLortexStatus& Status, TCallOutcome& Outcome) {
  Outcome.Kind = Status.ErrorKind;
  Outcome.Index = Status.ErrorIndex;
  const void* nul = std::memchr(Status.ErrorMessage, 0, sizeof Status.ErrorMessage);
  if (Status.ErrorKind == LORTEX_NO_ERROR) {
    for (char c : Status.ErrorMessage) FUZZ_CHECK(c == Untouched);
    return;
  }
  FUZZ_CHECK(nul != nullptr);
  Outcome.Message = Status.ErrorMessage;
  FUZZ_CHECK(!Outcome.Message.empty());
}

inline void TakeBuffer(TLortexBuffer& Buffer, TCallOutcome& Outcome) {
  Outcome.HasBuffer = Buffer != nullptr;
  const int32_t size = LortexBufferSize(Buffer);
  const uint8_t* data = LortexBufferData(Buffer);
  FUZZ_CHECK(size >= 0);
  FUZZ_CHECK((size == 0) == (data == nullptr));
  if (data)
    Outcome.Bytes.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
  LortexReleaseBuffer(&Buffer);
  FUZZ_CHECK(Buffer == nullptr);
}

}  // namespace fuzzcalls

// PduToXml on the whole of Pdu; the XML is ASCII lines ended by CR LF.
inline TCallOutcome CallPduToXml(std::string_view Pdu) {
  using namespace fuzzcalls;
  TLortexStatus status = FreshStatus();
  TLortexBuffer buffer = reinterpret_cast<TLortexBuffer>(&status);
  TCallOutcome r;
  PduToXml(reinterpret_cast<const uint8_t*>(Pdu.data()), static_cast<int32_t>(Pdu.size()), &buffer,
           &status);
  CheckStatus(status, r);
  TakeBuffer(buffer, r);
  const int32_t size = static_cast<int32_t>(Pdu.size());
  FUZZ_CHECK(r.HasBuffer);
  switch (r.Kind) {
    case LORTEX_NO_ERROR:
      FUZZ_CHECK(r.Index == (size == 0 ? UntouchedIndex : size + 1));
      break;
    case LORTEX_PDU_ERROR:
      FUZZ_CHECK(r.Index >= 0 && r.Index <= size);
      break;
    case LORTEX_CRC_ERROR:
      FUZZ_CHECK(r.Index == 0 && r.Message.rfind("CRC error in message ", 0) == 0);
      break;
    default:
      FUZZ_CHECK(!"PduToXml reported a kind of XmlToPdu");
  }
  for (unsigned char c : r.Bytes) FUZZ_CHECK(c < 0x80 && c != 0);
  FUZZ_CHECK(r.Bytes.empty() || r.Bytes.size() >= 2);
  FUZZ_CHECK(r.Bytes.empty() || r.Bytes.compare(r.Bytes.size() - 2, 2, "\r\n") == 0);
  return r;
}

// XmlToPdu on the text up to its first NUL; a result exactly when nothing failed.
inline TCallOutcome CallXmlToPdu(const std::string& Xml) {
  using namespace fuzzcalls;
  TLortexStatus status = FreshStatus();
  TLortexBuffer buffer = reinterpret_cast<TLortexBuffer>(&status);
  TCallOutcome r;
  XmlToPdu(Xml.c_str(), &buffer, &status);
  CheckStatus(status, r);
  TakeBuffer(buffer, r);
  const auto length = static_cast<int32_t>(std::strlen(Xml.c_str()));
  FUZZ_CHECK(r.HasBuffer == (r.Kind == LORTEX_NO_ERROR));
  switch (r.Kind) {
    case LORTEX_NO_ERROR:
      FUZZ_CHECK(r.Index == UntouchedIndex);
      break;
    case LORTEX_XML_ERROR:
      FUZZ_CHECK(r.Index >= 0 && r.Index <= length);
      break;
    case LORTEX_OBJECT_ERROR:
      FUZZ_CHECK(r.Index == 0);
      break;
    default:
      FUZZ_CHECK(!"XmlToPdu reported a kind of PduToXml");
  }
  return r;
}
