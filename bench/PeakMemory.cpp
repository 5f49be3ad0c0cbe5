// Peak memory of one conversion of about 100 MB, as the host's resident set
// sees it. The program writes the input to a file and measures each
// direction in a fresh process of its own, which reads that file and makes
// one call; it prints the peak above input + output against the targets and
// never fails on a figure.
//
//   lortex_peak_memory [--library PATH] [MEGABYTES]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/LortexLoader.h"

namespace {

// The peak resident set of this program since it started. Linux's VmHWM
// starts anew with exec; getrusage's figure would keep the peak of the parent
// that forked the measuring process.
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Read in one piece, so that reading leaves no peak of its own behind.
std::string ReadFile(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary | std::ios::ate);
  std::string data(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  return data;
}

// What a conversion may hold above its input and output at about 100 MB, in
// MiB: the text read in place for XmlToPdu; a few MiB for PduToXml.
double AllowedAboveMiB(const char* Mode) {
  return std::strcmp(Mode, "xml2pdu") == 0 ? 16 : 4;
}

// One call on the file's contents; prints the figures in MiB. The peak above
// input + output leaves out what the process held before it read the input.
int Measure(TLortexApi& Api, const char* Mode, const std::string& File) {
  const long start = PeakKiB();
  const std::string input = ReadFile(File);
  TLortexStatus status{};
  TLortexBuffer result = nullptr;
  if (std::strcmp(Mode, "pdu2xml") == 0)
    Api.PduToXml(reinterpret_cast<const uint8_t*>(input.data()), static_cast<int32_t>(input.size()),
                 &result, &status);
  else
    Api.XmlToPdu(input.c_str(), &result, &status);
  const long peak = PeakKiB();
  const double mib = 1024.0 * 1024.0;
  const double in = static_cast<double>(input.size()) / mib;
  const double out = static_cast<double>(Api.LortexBufferSize(result)) / mib;
  const double above = static_cast<double>(peak - start) / 1024.0 - in - out;
  std::printf(
      "%s: kind %d; input %.1f MiB, output %.1f MiB; peak resident set %.1f MiB, of which "
      "%.1f MiB before the input was read\n"
      "%s: peak above input + output %.1f MiB (target <= %.0f MiB): %s\n",
      Mode, status.ErrorKind, in, out, static_cast<double>(peak) / 1024.0,
      static_cast<double>(start) / 1024.0, Mode, above, AllowedAboveMiB(Mode),
      above <= AllowedAboveMiB(Mode) ? "met" : "MISSED");
  Api.LortexReleaseBuffer(&result);
  return status.ErrorKind == LORTEX_NO_ERROR ? 0 : 1;
}

// A unit of messages: a close request with a 4000-byte signature and a
// get-profile-pack request, built from XML by the library itself.
std::string Unit(TLortexApi& Api) {
  const std::string head =
      "<_SML_Message><TransactionId Value=\"\\t\" /><GroupNo Value = \"0\" />"
      "<AbortOnError Value = \"0\" /><MessageBody>";
  const std::string tail =
      "</MessageBody><CRC16 Value = \"0\" /><EndOfSMlMessage /></_SML_Message>";
  const std::string xml =
      head + "<CloseRequest><GlobalSignature Value=\"\\" + std::string(4000, 's') +
      "\" /></CloseRequest>" + tail + head +
      "<GetProfilePackRequest><ServerId Value=\"0x0A01\" /><ParameterTreePath Qty = \"2\" >"
      "<_OctetString Value=\"0x8181C78620FF\" /><_OctetString Value=\"\\a\" />"
      "</ParameterTreePath></GetProfilePackRequest>" +
      tail;
  TLortexStatus status{};
  TLortexBuffer result = nullptr;
  Api.XmlToPdu(xml.c_str(), &result, &status);
  std::string pdu(reinterpret_cast<const char*>(Api.LortexBufferData(result)),
                  static_cast<std::size_t>(Api.LortexBufferSize(result)));
  Api.LortexReleaseBuffer(&result);
  return pdu;
}

int Run(const char* Self, const std::string& Library, const char* Mode, const std::string& File) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    execl(Self, Self, "--library", Library.c_str(), "--measure", Mode, File.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string library = LORTEX_LIBRARY_PATH;
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--library") == 0) {
    library = argv[arg + 1];
    arg += 2;
  }
  TLortexApi api;
  std::string error;
  if (!api.Load(library, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (arg + 2 < argc && std::strcmp(argv[arg], "--measure") == 0)
    return Measure(api, argv[arg + 1], argv[arg + 2]);

  const std::size_t megabytes = arg < argc ? std::strtoul(argv[arg], nullptr, 10) : 100;
  const std::string unit = Unit(api);
  std::string pdu;
  while (pdu.size() + unit.size() <= megabytes * 1024 * 1024) pdu += unit;
  const std::string pduFile = "lortex_peak_input.pdu", xmlFile = "lortex_peak_input.xml";
  std::ofstream(pduFile, std::ios::binary) << pdu;
  {
    TLortexStatus status{};
    TLortexBuffer result = nullptr;
    // The XML input of the same size: the XML of as many units as fit.
    const std::string xmlUnit = [&] {
      api.PduToXml(reinterpret_cast<const uint8_t*>(unit.data()), static_cast<int32_t>(unit.size()),
                   &result, &status);
      std::string x(reinterpret_cast<const char*>(api.LortexBufferData(result)),
                    static_cast<std::size_t>(api.LortexBufferSize(result)));
      api.LortexReleaseBuffer(&result);
      return x;
    }();
    std::ofstream out(xmlFile, std::ios::binary);
    for (std::size_t size = 0; size + xmlUnit.size() <= megabytes * 1024 * 1024;
         size += xmlUnit.size())
      out << xmlUnit;
  }
  pdu.clear();
  const int rc =
      Run(argv[0], library, "pdu2xml", pduFile) | Run(argv[0], library, "xml2pdu", xmlFile);
  std::remove(pduFile.c_str());
  std::remove(xmlFile.c_str());
  return rc;
}
