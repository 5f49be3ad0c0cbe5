#pragma once
// A deterministic generator of realistic SML blocks: an open response, many
// get-profile-list responses with period entries, get-proc-parameter
// responses with parameter trees several levels deep, and a close response.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/LortexLoader.h"

namespace bench {

struct TBlock {
  std::string Pdu;       // the messages back to back
  std::string Xml;       // PduToXml of Pdu: the canonical XML, NUL-free
  std::size_t Messages;  // number of messages in the block
};

// The one 22-byte close-response message of the CRC example.
TBlock ExampleMessage(const TLortexApi& Api);

// A block of whole messages whose PDU holds at least MinPduBytes bytes, the
// same for the same size on every run.
TBlock GenerateBlock(std::size_t MinPduBytes, const TLortexApi& Api);

// The exports linked into the program, for the benchmarks; a program that
// loads the library passes its own TLortexApi instead.
inline TLortexApi LinkedExports() {
  TLortexApi api;
  api.PduToXml = &::PduToXml;
  api.XmlToPdu = &::XmlToPdu;
  api.LortexBufferData = &::LortexBufferData;
  api.LortexBufferSize = &::LortexBufferSize;
  api.LortexReleaseBuffer = &::LortexReleaseBuffer;
  api.LortexVersion = &::LortexVersion;
  return api;
}
inline TBlock ExampleMessage() {
  return ExampleMessage(LinkedExports());
}
inline TBlock GenerateBlock(std::size_t MinPduBytes) {
  return GenerateBlock(MinPduBytes, LinkedExports());
}

}  // namespace bench
