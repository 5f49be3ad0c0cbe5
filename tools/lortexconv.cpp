// Example host: converts a file between SML PDU bytes and XML through the
// library, loaded at run time.
//
//   lortexconv [--library PATH] pdu2xml IN OUT
//   lortexconv [--library PATH] xml2pdu IN OUT      (- for standard input or output)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/LortexLoader.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Appends the whole file to Data; false means it could not be opened or a read failed.
bool ReadAll(const std::string& Name, std::string& Data) {
  std::FILE* f = Name == "-" ? stdin : std::fopen(Name.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) Data.append(chunk, n);
  // fread returns 0 both at the end and on failure, so ferror has to tell them apart before the
  // stream is closed.
  const bool ok = !std::ferror(f);
  if (f != stdin) std::fclose(f);
  return ok;
}

bool WriteAll(const std::string& Name, const uint8_t* Data, std::size_t Size) {
  std::FILE* f = Name == "-" ? stdout : std::fopen(Name.c_str(), "wb");
  if (!f) return false;
  bool ok = Size == 0 || std::fwrite(Data, 1, Size, f) == Size;
  // Buffered bytes may fail to reach the disk only here or at fclose, so both results count. Each
  // call stands left of && so that it runs even after an earlier failure.
  ok = std::fflush(f) == 0 && ok;
  if (f != stdout) ok = std::fclose(f) == 0 && ok;
  return ok;
}

// The library beside this program, else wherever the system finds it.
std::string DefaultLibrary(const char* Argv0) {
  std::string path = Argv0;
  const auto slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return LortexLibraryName;
  // Keeps the slash: bin/lortexconv gives bin/liblortex.so outside Windows.
  return path.substr(0, slash + 1) + LortexLibraryName;
}

int Usage() {
  std::cerr << "usage: lortexconv [--library PATH] pdu2xml|xml2pdu IN OUT\n"
               "       IN or OUT may be - for standard input or output\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  // Text mode would translate line ends and so corrupt PDU bytes.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string library = DefaultLibrary(argv[0]);
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--library") == 0) {
    library = argv[arg + 1];
    arg += 2;
  }
  // With --library L pdu2xml a b, argc is 6 and arg is 3, which leaves the three required.
  if (argc - arg != 3) return Usage();
  const std::string mode = argv[arg], in = argv[arg + 1], out = argv[arg + 2];
  if (mode != "pdu2xml" && mode != "xml2pdu") return Usage();

  TLortexApi api;
  std::string error;
  if (!api.Load(library, error)) {
    std::cerr << "lortexconv: " << error << "\n";
    return 2;
  }
  std::string input;
  if (!ReadAll(in, input)) {
    std::cerr << "lortexconv: cannot read " << in << "\n";
    return 2;
  }

  TLortexStatus status{};
  TLortexBuffer result = nullptr;
  if (mode == "pdu2xml") {
    // The length is passed as int32_t, so a larger size would not survive the cast below.
    if (input.size() > INT32_MAX) {
      std::cerr << "lortexconv: " << in << " is too large\n";
      return 2;
    }
    api.PduToXml(reinterpret_cast<const uint8_t*>(input.data()), static_cast<int32_t>(input.size()),
                 &result, &status);
  } else {
    api.XmlToPdu(input.c_str(), &result, &status);
  }
  int rc = 0;
  // Without a result the output is never opened, so an existing file keeps its content. A result
  // is written even if status reports an error.
  if (result && !WriteAll(out, api.LortexBufferData(result),
                          static_cast<std::size_t>(api.LortexBufferSize(result)))) {
    std::cerr << "lortexconv: cannot write " << out << "\n";
    rc = 2;
  }
  // Released only after the write, which still reads the buffer's bytes.
  api.LortexReleaseBuffer(&result);
  if (status.ErrorKind != LORTEX_NO_ERROR) {
    std::cerr << "lortexconv: error kind " << status.ErrorKind << " at index " << status.ErrorIndex
              << ": " << status.ErrorMessage << "\n";
    // A conversion error exits with 1, even if a failed write had set 2.
    rc = 1;
  }
  return rc;
}
