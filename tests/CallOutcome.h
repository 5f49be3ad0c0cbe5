#pragma once
// What a host sees of one conversion call, as a value that can be kept and
// compared: the kind, index and text of the status record, and the result.
// The host tests fill it through the library they load, the fuzz targets
// through the exports they link; it needs no test framework.
#include <cstdint>
#include <ostream>
#include <string>

struct TCallOutcome {
  int32_t Kind = -1;
  int32_t Index = -1;
  std::string Message;  // the failure text; empty when the call reports none
  bool HasBuffer = false;
  std::string Bytes;

  bool operator==(const TCallOutcome&) const = default;
};

// How GoogleTest shows an outcome in a failure message.
inline void PrintTo(const TCallOutcome& o, std::ostream* os) {
  *os << "kind " << o.Kind << ", index " << o.Index << ", \"" << o.Message << "\", "
      << (o.HasBuffer ? std::to_string(o.Bytes.size()) + " bytes" : std::string("no buffer"));
}
