// Fuzz target: XML to PDU to XML to PDU; see RoundTrip.h for the property.
#include "fuzz/RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  roundtrip::CheckFromXml(std::string(reinterpret_cast<const char*>(Data), Size));
  return 0;
}
