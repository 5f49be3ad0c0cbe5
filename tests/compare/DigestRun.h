#pragma once
// Runs conversions through a loaded library and prints one line per call:
//
//   FUNCTION ORIGIN ID kind=K index=I msg="TEXT"|none null=0|1|untouched size=N
//   status=DIGEST result=DIGEST
//
// The status record is filled with a sentinel byte before each call and the
// handle variable set to garbage, so the status digest covers which bytes a
// call writes. msg is none when the record holds no NUL byte; null is
// untouched when the call left the garbage in place, and the result is then
// not touched either. A flaw=data, flaw=nodata or flaw=release after the size
// marks a buffer that breaks the rules of the buffer functions. An ID is
// printable ASCII without blanks.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "tools/LortexLoader.h"

namespace lortexdigest {

class TDigestRun {
 public:
  TDigestRun(const TLortexApi& Api, std::FILE* Out) : FApi(Api), FOut(Out) {}

  // One call on the input, then its round trip: a result of kind 0, or the
  // whole XML of a CRC failure, goes to the other function once more; when
  // there is none, a line "- roundtrip ID/rt none" keeps the lines of two
  // builds aligned.
  void PduToXml(std::string_view Origin, const std::string& Id, std::string_view Pdu);
  void XmlToPdu(std::string_view Origin, const std::string& Id, const std::string& Xml);
  // Unusual arguments: a null text, a null block with a size of 0 and of 5,
  // sizes below 0.
  void UnusualArguments();

  // The version text and the answers for a null handle.
  void PrintLibrary();
  // The number of calls of each function and of each origin.
  void PrintSummary();

 private:
  struct TOutcome {
    bool Feed = false;
    std::string Result;
  };
  // For XmlToPdu Data is a NUL-terminated text or null, and Size is unused.
  TOutcome Call(bool ToXml, std::string_view Origin, const std::string& Id, const char* Data,
                int32_t Size);
  void RoundTrip(bool ToXml, const std::string& Id, const TOutcome& Outcome);

  const TLortexApi& FApi;
  std::FILE* FOut;
  std::map<std::string, long, std::less<>> FCalls;
};

}  // namespace lortexdigest
