#pragma once
// The whole outcome of a conversion as a value, so that outcomes can be kept
// and compared; and the seed corpora of the fuzz targets as test inputs.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "HostFixture.h"

namespace hosttest {

struct TOutcome {
  int32_t Kind = -1;
  int32_t Index = -1;
  std::string Message;
  bool HasBuffer = false;
  std::string Bytes;

  bool operator==(const TOutcome&) const = default;
};

inline void PrintTo(const TOutcome& o, std::ostream* os) {
  *os << "kind " << o.Kind << ", index " << o.Index << ", \"" << o.Message << "\", "
      << (o.HasBuffer ? std::to_string(o.Bytes.size()) + " bytes" : std::string("no buffer"));
}

inline TOutcome OutcomeOf(const TCall& Call) {
  TOutcome o;
  o.Kind = Call.Status.ErrorKind;
  o.Index = Call.Status.ErrorIndex;
  if (o.Kind != LORTEX_NO_ERROR)
    o.Message.assign(Call.Status.ErrorMessage,
                     strnlen(Call.Status.ErrorMessage, sizeof Call.Status.ErrorMessage));
  o.HasBuffer = Call.Result.Handle != nullptr;
  o.Bytes = Call.Result.Bytes();
  return o;
}

inline TOutcome OutcomeOfPduToXml(std::string_view Pdu) {
  TCall call;
  call.PduToXml(Pdu);
  return OutcomeOf(call);
}

inline TOutcome OutcomeOfXmlToPdu(const std::string& Xml) {
  TCall call;
  call.XmlToPdu(Xml);
  return OutcomeOf(call);
}

// The files of a seed corpus of the fuzz targets ("pdu" or "xml"), in name order.
inline std::vector<std::string> SeedFiles(const std::string& Folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(LORTEX_FUZZ_CORPUS) + "/" + Folder))
    paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> files;
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

}  // namespace hosttest
