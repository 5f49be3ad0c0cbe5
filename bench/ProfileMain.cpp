// One conversion of a generated block, for a profiler: callgrind's
// --toggle-collect=RunConversion counts the conversion alone, without the
// making of the block.
//
//   lortex_profile pdu2xml|xml2pdu PDU_BYTES [CALLS]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/Generator.h"
#include "library/lortex.h"

// C linkage keeps the symbol name plain and noinline keeps the call a real one, so that the
// profiler can find it by name. Returns the output size, or -1 on an error status.
extern "C" __attribute__((noinline)) int RunConversion(const bench::TBlock& Block, bool ToXml) {
  TLortexBuffer result = nullptr;
  TLortexStatus status;
  if (ToXml)
    PduToXml(reinterpret_cast<const uint8_t*>(Block.Pdu.data()),
             static_cast<int32_t>(Block.Pdu.size()), &result, &status);
  else
    XmlToPdu(Block.Xml.c_str(), &result, &status);
  const int32_t size = LortexBufferSize(result);
  LortexReleaseBuffer(&result);
  return status.ErrorKind == LORTEX_NO_ERROR ? size : -1;
}

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "pdu2xml") != 0 && std::strcmp(argv[1], "xml2pdu") != 0)) {
    std::fprintf(stderr, "usage: lortex_profile pdu2xml|xml2pdu PDU_BYTES [CALLS]\n");
    return 2;
  }
  const bool toXml = std::strcmp(argv[1], "pdu2xml") == 0;
  const long bytes = std::atol(argv[2]);
  const long calls = argc > 3 ? std::atol(argv[3]) : 1;
  // Text that is not a number reads as 0 and, like negative sizes, selects the fixed example. Only
  // values above 22 reach the conversion to size_t.
  const bench::TBlock block = bytes <= 22 ? bench::ExampleMessage() : bench::GenerateBlock(bytes);
  std::printf("PDU %zu bytes, XML %zu bytes, %zu messages\n", block.Pdu.size(), block.Xml.size(),
              block.Messages);
  // The first failed conversion ends the program with 1; a count of zero or less converts nothing
  // and returns 0.
  for (long i = 0; i < calls; ++i)
    if (RunConversion(block, toXml) < 0) return 1;
  return 0;
}
