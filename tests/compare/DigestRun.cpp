/*
 * Calls the library with prefilled outputs, prints what the call did to them and sends usable
 * results back through the opposite function. A conversion runs as Call, which copies the result
 * and releases the library's buffer, then as RoundTrip, which works from that copy. Call also
 * counts under the function and the origin, so the summary must come after the conversions it is
 * to cover.
 */
#include "tests/compare/DigestRun.h"

#include <cstdint>
#include <cstring>

#include "tests/compare/Digest.h"
#include "tests/compare/Escape.h"

namespace lortexdigest {
namespace {

// Not 0, so a record that a call leaves alone holds no NUL and prints msg=none instead of an empty
// message.
constexpr unsigned char Sentinel = 0xA5;

// A handle value no result has; a call must overwrite it.
TLortexBuffer GarbageHandle() {
  return reinterpret_cast<TLortexBuffer>(static_cast<uintptr_t>(0xA5A5A5A5A5A5A5A5u));
}

std::string MessageField(const TLortexStatus& Status) {
  // The search stops at the end of the field, so a message without a NUL is not read past it.
  const void* nul = std::memchr(Status.ErrorMessage, 0, sizeof Status.ErrorMessage);
  if (!nul) return "none";
  const std::string_view text(Status.ErrorMessage,
                              static_cast<const char*>(nul) - Status.ErrorMessage);
  return '"' + Escaped(text) + '"';
}

}  // namespace

void TDigestRun::PduToXml(std::string_view Origin, const std::string& Id, std::string_view Pdu) {
  RoundTrip(false, Id, Call(true, Origin, Id, Pdu.data(), static_cast<int32_t>(Pdu.size())));
}

void TDigestRun::XmlToPdu(std::string_view Origin, const std::string& Id, const std::string& Xml) {
  RoundTrip(true, Id, Call(false, Origin, Id, Xml.c_str(), 0));
}

void TDigestRun::UnusualArguments() {
  static constexpr char Block[] = "\x76\x05";
  RoundTrip(true, "null-text", Call(false, "argument", "null-text", nullptr, 0));
  RoundTrip(false, "null-block+0", Call(true, "argument", "null-block+0", nullptr, 0));
  RoundTrip(false, "null-block+5", Call(true, "argument", "null-block+5", nullptr, 5));
  RoundTrip(false, "block+-1", Call(true, "argument", "block+-1", Block, -1));
  RoundTrip(false, "block+-2147483648",
            Call(true, "argument", "block+-2147483648", Block, INT32_MIN));
}

TDigestRun::TOutcome TDigestRun::Call(bool ToXml, std::string_view Origin, const std::string& Id,
                                      const char* Data, int32_t Size) {
  const char* function = ToXml ? "PduToXml" : "XmlToPdu";
  ++FCalls[function];
  ++FCalls[std::string(Origin)];
  TLortexStatus status;
  // Fills any padding too, so the digest of the raw record depends only on what the call writes.
  std::memset(&status, Sentinel, sizeof status);
  TLortexBuffer handle = GarbageHandle();
  if (ToXml)
    FApi.PduToXml(reinterpret_cast<const uint8_t*>(Data), Size, &handle, &status);
  else
    FApi.XmlToPdu(Data, &handle, &status);

  TOutcome outcome;
  std::string null = "1", flaws;
  int32_t size = 0;
  // The garbage must be told apart first: it is not null, and the buffer functions must not get
  // it.
  if (handle == GarbageHandle()) {
    null = "untouched";
  } else if (handle) {
    null = "0";
    size = FApi.LortexBufferSize(handle);
    const uint8_t* data = FApi.LortexBufferData(handle);
    if (size > 0 && data)
      outcome.Result.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    // Data must be there exactly when the size is above 0: size 0 with a pointer gives flaw=data,
    // size 12 with null gives flaw=nodata.
    if ((size > 0) != (data != nullptr)) flaws += data ? " flaw=data" : " flaw=nodata";
    FApi.LortexReleaseBuffer(&handle);
    if (handle) flaws += " flaw=release";
  }
  const int32_t kind = status.ErrorKind;
  outcome.Feed =
      !outcome.Result.empty() && (kind == LORTEX_NO_ERROR || (ToXml && kind == LORTEX_CRC_ERROR));

  std::fprintf(
      FOut, "%s %.*s %s kind=%d index=%d msg=%s null=%s size=%d%s status=%s result=%s\n", function,
      static_cast<int>(Origin.size()), Origin.data(), Id.c_str(), kind, status.ErrorIndex,
      MessageField(status).c_str(), null.c_str(), size, flaws.c_str(),
      Digest128(std::string_view(reinterpret_cast<const char*>(&status), sizeof status)).c_str(),
      Digest128(outcome.Result).c_str());
  return outcome;
}

// ToXml is the direction of the second call, the opposite of the first. That call's own outcome is
// dropped, so the chain ends after one step.
void TDigestRun::RoundTrip(bool ToXml, const std::string& Id, const TOutcome& Outcome) {
  const std::string id = Id + "/rt";
  if (Outcome.Feed)
    Call(ToXml, "roundtrip", id, Outcome.Result.c_str(),
         static_cast<int32_t>(Outcome.Result.size()));
  else
    std::fprintf(FOut, "- roundtrip %s none\n", id.c_str());
}

void TDigestRun::PrintLibrary() {
  std::string version;
  const uint16_t* text = FApi.LortexVersion();
  for (int i = 0; text && text[i] != 0 && i < 64; ++i) {
    if (text[i] >= 0x20 && text[i] < 0x7F && text[i] != '"' && text[i] != '\\') {
      version += static_cast<char>(text[i]);
    } else {
      // Backslash, u, four digits and the NUL take 7 bytes; a 16-bit unit has no more digits.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04X", text[i]);
      version += hex;
    }
  }
  TLortexBuffer none = nullptr;
  FApi.LortexReleaseBuffer(&none);
  std::fprintf(FOut, "library version=\"%s\" null-handle size=%d data=%s release=%s\n",
               version.c_str(), FApi.LortexBufferSize(nullptr),
               FApi.LortexBufferData(nullptr) ? "set" : "null", none ? "set" : "null");
}

void TDigestRun::PrintSummary() {
  long calls = 0;
  // Origins count the same calls again, so only the function names are added up; the lookup also
  // creates a missing entry, which then prints as 0.
  for (const char* function : {"PduToXml", "XmlToPdu"}) calls += FCalls[function];
  std::fprintf(FOut, "summary calls=%ld", calls);
  for (const auto& [name, count] : FCalls) std::fprintf(FOut, " %s=%ld", name.c_str(), count);
  std::fprintf(FOut, "\n");
}

}  // namespace lortexdigest
