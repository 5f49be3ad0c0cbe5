#pragma once
// A deterministic generator of realistic SML blocks: an open response, many
// get-profile-list responses with period entries, get-proc-parameter
// responses with parameter trees several levels deep, and a close response.
#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

struct TBlock {
  std::string Pdu;       // the messages back to back
  std::string Xml;       // PduToXml of Pdu: the canonical XML, NUL-free
  std::size_t Messages;  // number of messages in the block
};

// The one 22-byte close-response message of the CRC example.
TBlock ExampleMessage();

// A block of whole messages whose PDU holds at least MinPduBytes bytes, the
// same for the same size on every run.
TBlock GenerateBlock(std::size_t MinPduBytes);

}  // namespace bench
