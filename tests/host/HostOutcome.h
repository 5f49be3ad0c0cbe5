#pragma once
// The whole outcome of a conversion through the loaded library
// (tests/CallOutcome.h), and the seed corpora of the fuzz targets as test
// inputs.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "HostFixture.h"
#include "tests/CallOutcome.h"

namespace hosttest {

inline TCallOutcome OutcomeOf(const TCall& Call) {
  TCallOutcome o;
  o.Kind = Call.Status.ErrorKind;
  o.Index = Call.Status.ErrorIndex;
  if (o.Kind != LORTEX_NO_ERROR)
    o.Message.assign(Call.Status.ErrorMessage,
                     strnlen(Call.Status.ErrorMessage, sizeof Call.Status.ErrorMessage));
  o.HasBuffer = Call.Result.Handle != nullptr;
  o.Bytes = Call.Result.Bytes();
  return o;
}

inline TCallOutcome OutcomeOfPduToXml(std::string_view Pdu) {
  TCall call;
  call.PduToXml(Pdu);
  return OutcomeOf(call);
}

inline TCallOutcome OutcomeOfXmlToPdu(const std::string& Xml) {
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
