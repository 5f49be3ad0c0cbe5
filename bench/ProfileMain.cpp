// One operation on a generated block, repeated, for a profiler. Each
// operation is a function of its own, so that callgrind's
// --collect-atstart=no --toggle-collect=NAME counts it alone, without the
// making of the block:
//   pdu2xml, xml2pdu  RunConversion: PduToXml or XmlToPdu through the exports
//   parse             RunPugiParse: pugixml's load_buffer of the block's XML
//   save              RunPugiSave: pugixml's save of that document
// Each measured function makes CALLS calls, so that a count divided by CALLS
// is that of one call; one call before it, not counted, warms the process.
// The library is loaded by path, so that another build's can be measured.
//
//   lortex_profile [--library PATH] pdu2xml|xml2pdu|parse|save PDU_BYTES [CALLS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/Generator.h"
#include "bench/Pugi.h"

namespace {

TLortexApi Api;

long ConvertOnce(const bench::TBlock& Block, bool ToXml) {
  TLortexBuffer result = nullptr;
  TLortexStatus status;
  if (ToXml)
    Api.PduToXml(reinterpret_cast<const uint8_t*>(Block.Pdu.data()),
                 static_cast<int32_t>(Block.Pdu.size()), &result, &status);
  else
    Api.XmlToPdu(Block.Xml.c_str(), &result, &status);
  const int32_t size = Api.LortexBufferSize(result);
  Api.LortexReleaseBuffer(&result);
  return status.ErrorKind == LORTEX_NO_ERROR ? size : -1;
}

long ParseOnce(const std::string& Xml) {
  pugi::xml_document doc;
  return bench::PugiParse(doc, Xml) && doc.first_child() ? 1 : -1;
}

long SaveOnce(const pugi::xml_document& Doc) {
  bench::TStringWriter writer;
  bench::PugiSave(Doc, writer);
  return static_cast<long>(writer.Text.size());
}

}  // namespace

// Each returns -1 when a call fails.
extern "C" __attribute__((noinline)) long RunConversion(const bench::TBlock& Block, bool ToXml,
                                                        long Calls) {
  long failed = 0;
  for (long i = 0; i < Calls; ++i) failed |= ConvertOnce(Block, ToXml) < 0;
  return failed ? -1 : 0;
}

extern "C" __attribute__((noinline)) long RunPugiParse(const std::string& Xml, long Calls) {
  long failed = 0;
  for (long i = 0; i < Calls; ++i) failed |= ParseOnce(Xml) < 0;
  return failed ? -1 : 0;
}

extern "C" __attribute__((noinline)) long RunPugiSave(const pugi::xml_document& Doc, long Calls) {
  long failed = 0;
  for (long i = 0; i < Calls; ++i) failed |= SaveOnce(Doc) < 0;
  return failed ? -1 : 0;
}

int main(int argc, char** argv) {
  std::string library = LORTEX_LIBRARY_PATH;
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--library") == 0) {
    library = argv[arg + 1];
    arg += 2;
  }
  const char* modes[] = {"pdu2xml", "xml2pdu", "parse", "save"};
  int mode = 0;
  while (arg < argc && mode < 4 && std::strcmp(argv[arg], modes[mode]) != 0) ++mode;
  if (arg + 1 >= argc || mode == 4) {
    std::fprintf(stderr,
                 "usage: lortex_profile [--library PATH] pdu2xml|xml2pdu|parse|save PDU_BYTES "
                 "[CALLS]\n");
    return 2;
  }
  std::string error;
  if (!Api.Load(library, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const long bytes = std::atol(argv[arg + 1]);
  const long calls = arg + 2 < argc ? std::max(1L, std::atol(argv[arg + 2])) : 1;
  const bench::TBlock block =
      bytes <= 22 ? bench::ExampleMessage(Api) : bench::GenerateBlock(bytes, Api);
  std::printf("library %s\nPDU %zu bytes, XML %zu bytes, %zu messages, %ld calls\n",
              library.c_str(), block.Pdu.size(), block.Xml.size(), block.Messages, calls);
  std::fflush(stdout);
  long result = 0;
  if (mode < 2) {
    result = ConvertOnce(block, mode == 0) < 0 ? -1 : RunConversion(block, mode == 0, calls);
  } else if (mode == 2) {
    result = ParseOnce(block.Xml) < 0 ? -1 : RunPugiParse(block.Xml, calls);
  } else {
    pugi::xml_document doc;
    result = !bench::PugiParse(doc, block.Xml) || SaveOnce(doc) < 0 ? -1 : RunPugiSave(doc, calls);
  }
  if (result < 0) std::fprintf(stderr, "a call failed\n");
  return result < 0 ? 1 : 0;
}
