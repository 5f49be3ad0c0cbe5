// Fuzz target: PduToXml on arbitrary bytes.
#include "fuzz/FuzzCalls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  CallPduToXml({reinterpret_cast<const char*>(Data), Size});
  return 0;
}
