// Fuzz target: XmlToPdu on arbitrary text. Bytes that it encodes must decode.
#include "fuzz/FuzzCalls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  const TCallOutcome pdu = CallXmlToPdu(std::string(reinterpret_cast<const char*>(Data), Size));
  if (pdu.Kind != LORTEX_NO_ERROR) return 0;
  const TCallOutcome xml = CallPduToXml(pdu.Bytes);
  FUZZ_CHECK(xml.Kind == LORTEX_NO_ERROR || xml.Kind == LORTEX_CRC_ERROR);
  return 0;
}
