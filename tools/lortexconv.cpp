// Example host: converts a file between SML PDU bytes and XML through the
// library, loaded at run time. The usage text below lists the calls and the
// exit codes.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "tools/LortexLoader.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <cstdlib>
#endif

namespace {

// Takes one conversion from the command line to a process exit code. main checks the arguments
// before it loads the library, loads the library before it reads the input, holds the whole input
// in memory, makes one library call and writes the returned buffer. The helpers for files and
// loading return false and leave a reason text, which main prints to standard error with the
// matching exit code. The result buffer is handed back to the library on both the failure and the
// success path, after its bytes were last used.
enum : int { Converted = 0, ConversionFailed = 1, WrongCall = 2, FileFailed = 3, CrcMismatch = 4 };

const char* const UsageText =
    "usage: lortexconv [--library PATH] pdu2xml|xml2pdu IN OUT\n"
    "       lortexconv --help | --version\n"
    "Converts SML messages from PDU bytes to XML text (pdu2xml) or back (xml2pdu).\n"
    "IN or OUT may be - for standard input or output; -- ends the options.\n"
    "  --library PATH  the library to load, instead of the one beside the program\n"
    "  -h, --help      print this help and exit\n"
    "  --version       print the package version and the library's version text\n"
    "Exit status: 0 converted; 1 the conversion failed (no output written);\n"
    "2 wrong call; 3 a file could not be read or written, or the library not loaded;\n"
    "4 pdu2xml found a CRC mismatch (the XML is written, a warning printed).\n";

// Returns the exit code so that a caller can report and leave in one statement. The text goes to
// standard error because standard output may be carrying converted data.
int WrongUsage(const std::string& Problem) {
  std::cerr << "lortexconv: " << Problem << "\n" << UsageText;
  return WrongCall;
}

std::string ShownName(const std::string& Name, const char* Stream) {
  return Name == "-" ? Stream : Name;
}

// Appends to Data without clearing it, so the caller passes an empty string. After a read error
// Data still holds the bytes read before it.
bool ReadAll(const std::string& Name, std::string& Data, std::string& Reason) {
  std::FILE* f = Name == "-" ? stdin : std::fopen(Name.c_str(), "rb");
  if (!f) {
    Reason = std::strerror(errno);
    return false;
  }
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) Data.append(chunk, n);
  // fread gives 0 at the end of the file and on an error alike; only ferror tells them apart. The
  // reason is taken before fclose, which may change errno.
  const bool ok = !std::ferror(f);
  if (!ok) Reason = std::strerror(errno);
  if (f != stdin) std::fclose(f);
  return ok;
}

// Writes and closes f (standard output is flushed, not closed); errno tells
// why it failed.
bool WriteAndClose(std::FILE* f, const uint8_t* Data, std::size_t Size) {
  // An empty result skips fwrite, so Data is not touched when Size is 0.
  bool ok = Size == 0 || std::fwrite(Data, 1, Size, f) == Size;
  // The flush and the close stand before "&& ok" so that they run even after a failed write.
  // Buffered bytes may fail only here, for example on a full disk.
  ok = std::fflush(f) == 0 && ok;
  if (f != stdout) ok = std::fclose(f) == 0 && ok;
  return ok;
}

// The folder part of a path, with its separator; empty for a bare name.
std::string FolderOf(const std::string& Path) {
#if defined(_WIN32)
  const auto end = Path.find_last_of("/\\:");
#else
  const auto end = Path.find_last_of('/');
#endif
  // The separator is kept, so a file name can be appended directly: "/tmp/a.xml" gives "/tmp/",
  // and "a.xml" gives an empty string.
  return end == std::string::npos ? std::string() : Path.substr(0, end + 1);
}

// Whether Name is a device or a pipe, such as /dev/null, which is written in
// place: only a file can be replaced.
bool IsDevice(const std::string& Name) {
#if defined(_WIN32)
  // Access 0 asks only about the object, without opening it for reading or writing. The backup
  // flag lets a folder be opened too. A name that does not exist yet counts as no device.
  const HANDLE h = CreateFileA(Name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool device = GetFileType(h) != FILE_TYPE_DISK;
  CloseHandle(h);
  return device;
#else
  struct stat st;
  // stat follows symlinks, so a link to a device counts as one. A missing name makes stat fail and
  // is then created as a file.
  return stat(Name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
#endif
}

// Name gets the whole data or stays as it was: the data goes to a new file
// beside it, which then replaces it.
bool ReplaceWhole(const std::string& Name, const uint8_t* Data, std::size_t Size,
                  std::string& Reason) {
#if defined(_WIN32)
  const std::string folder = FolderOf(Name);
  char temp[MAX_PATH];
  // With the number 0 the call picks an unused name and also creates the file, which fopen below
  // then opens again for writing.
  if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "lcv", 0, temp)) {
    Reason = "error " + std::to_string(GetLastError());
    return false;
  }
  std::FILE* f = std::fopen(temp, "wb");
  if (!f || !WriteAndClose(f, Data, Size)) {
    Reason = std::strerror(errno);
  } else if (!MoveFileExA(temp, Name.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    Reason = "error " + std::to_string(GetLastError());
  } else {
    return true;
  }
  DeleteFileA(temp);
  return false;
#else
  // The new file must share Name's folder, since rename cannot cross file systems. mkstemp
  // overwrites the six X in place, so temp holds the real name afterwards.
  std::string temp = FolderOf(Name) + ".lortexconv-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    Reason = std::strerror(errno);
    return false;
  }
  // The mode a newly created file gets; mkstemp's is 0600.
  const mode_t mask = umask(0);
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives the
  // file the mode 0644.
  umask(mask);
  std::FILE* f = fchmod(fd, 0666 & ~mask) == 0 ? fdopen(fd, "wb") : nullptr;
  // Without a stream the descriptor still belongs to this function and is closed here. After
  // fdopen succeeds the stream owns it, and WriteAndClose closes both.
  if (!f) {
    Reason = std::strerror(errno);
    close(fd);
  } else if (!WriteAndClose(f, Data, Size) || std::rename(temp.c_str(), Name.c_str()) != 0) {
    Reason = std::strerror(errno);
  } else {
    return true;
  }
  unlink(temp.c_str());
  return false;
#endif
}

bool WriteAll(const std::string& Name, const uint8_t* Data, std::size_t Size, std::string& Reason) {
  // Standard output and devices are written directly, so a failure there can leave part of the
  // data behind.
  if (Name != "-" && !IsDevice(Name)) return ReplaceWhole(Name, Data, Size, Reason);
  std::FILE* f = Name == "-" ? stdout : std::fopen(Name.c_str(), "wb");
  if (f && WriteAndClose(f, Data, Size)) return true;
  Reason = std::strerror(errno);
  return false;
}

bool Exists(const std::string& Path) {
#if defined(_WIN32)
  return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
  return access(Path.c_str(), F_OK) == 0;
#endif
}

// The libraries to try, in order: beside the program's real file (symlinks
// followed), then in the installed library folder. Windows searches the
// program's folder itself, and the bare name leaves any other place to the
// system.
std::vector<std::string> LibraryCandidates(const char* Argv0) {
  std::vector<std::string> candidates;
#if !defined(_WIN32)
  char real[PATH_MAX];
  // readlink adds no NUL and returns the length, which is why the text is assigned with its size.
  const ssize_t n = readlink("/proc/self/exe", real, sizeof real - 1);
  std::string program;
  if (n > 0) {
    program.assign(real, static_cast<std::size_t>(n));
  } else if (std::strchr(Argv0, '/') && realpath(Argv0, real)) {
    program = real;
  }
  if (!program.empty()) {
    const std::string folder = FolderOf(program);
    candidates.push_back(folder + LortexLibraryName);
    candidates.push_back(folder + LORTEX_BIN_TO_LIB + "/" + LortexLibraryName);
  }
#else
  (void)Argv0;
#endif
  return candidates;
}

// Path goes in and out: empty asks for the search, and afterwards it names the library tried,
// which --version prints. A path given by the user is tried alone.
bool LoadLortex(TLortexApi& Api, std::string& Path, const char* Argv0, std::string& Error) {
  if (Path.empty()) {
    Path = LortexLibraryName;
    // The first candidate that exists is final; if it fails to load, no later one is tried. With
    // none present the bare name remains.
    for (const std::string& candidate : LibraryCandidates(Argv0)) {
      if (Exists(candidate)) {
        Path = candidate;
        break;
      }
    }
  }
  if (Api.Load(Path, Error)) return true;
  // dlerror's text begins with the path itself.
  if (Error.rfind(Path + ": ", 0) == 0) Error.erase(0, Path.size() + 2);
  Error = "cannot load " + Path + ": " + Error;
  return false;
}

std::string VersionText(const uint16_t* Text) {
  std::string ascii;
  // Reads at most 64 units, so a text that fills them all needs no NUL.
  for (int i = 0; i < 64 && Text[i] != 0; ++i)
    ascii.push_back(Text[i] < 0x80 ? static_cast<char>(Text[i]) : '?');
  return ascii;
}

// One line for a failed conversion: its kind in words, the index where it
// tells something and the library's text.
std::string FailureLine(const TLortexStatus& Status) {
  const std::string text = Status.ErrorMessage;
  const std::string index = std::to_string(Status.ErrorIndex);
  switch (Status.ErrorKind) {
    case LORTEX_XML_ERROR:
      return "reading the XML failed at character index " + index + ": " + text;
    case LORTEX_OBJECT_ERROR:
      return "encoding the PDU failed: " + text;
    case LORTEX_PDU_ERROR: {
      // The text ends with its byte index unless the cut to 255 bytes took it.
      const std::string suffix = " at byte index " + index;
      // With index 12, a text ending in " at byte index 12" stays as it is, while a cut one gets "
      // (at byte index 12)" added. Index 0 is not added.
      const bool shown = text.size() >= suffix.size() &&
                         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
      return "decoding the PDU failed: " + text +
             (Status.ErrorIndex == 0 || shown ? "" : " (at byte index " + index + ")");
    }
    default:
      return "error kind " + std::to_string(Status.ErrorKind) + ": " + text;
  }
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  // Text mode on Windows would translate line ends and so alter PDU bytes passing through the
  // standard streams.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string library;
  bool version = false;
  std::vector<std::string> operands;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A lone "-" is an operand, since it names a standard stream. After "--" even names that begin
    // with a dash land here.
    if (!options || arg == "-" || arg.empty() || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      options = false;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << UsageText;
      return std::cout.flush() ? Converted : FileFailed;
    } else if (arg == "--version") {
      // Only noted here, because a later --library still decides which library is reported.
      version = true;
    } else if (arg == "--library") {
      // Takes the next argument whatever it looks like, even one that begins with a dash.
      if (++i == argc) return WrongUsage("--library needs a path");
      library = argv[i];
      if (library.empty()) return WrongUsage("--library needs a path");
    } else {
      return WrongUsage("unknown option " + arg);
    }
  }
  if (!version && operands.size() != 3) return WrongUsage("expected a mode, IN and OUT");
  if (version && !operands.empty()) return WrongUsage("--version takes no operands");
  // version is tested first because operands is empty then, and operands[0] must not be read.
  const bool toXml = version || operands[0] == "pdu2xml";
  if (!toXml && operands[0] != "xml2pdu") return WrongUsage("unknown mode " + operands[0]);

  TLortexApi api;
  std::string error;
  if (!LoadLortex(api, library, argv[0], error)) {
    std::cerr << "lortexconv: " << error << "\n";
    return FileFailed;
  }
  if (version) {
    std::cout << "lortexconv (lortex) " LORTEX_PACKAGE_VERSION "\nlibrary: "
              << VersionText(api.LortexVersion()) << " (" << library << ")\n";
    return std::cout.flush() ? Converted : FileFailed;
  }
  const std::string& in = operands[1];
  const std::string& out = operands[2];
  std::string input;
  if (!ReadAll(in, input, error)) {
    std::cerr << "lortexconv: cannot read " << ShownName(in, "standard input") << ": " << error
              << "\n";
    return FileFailed;
  }

  TLortexStatus status{};
  TLortexBuffer result = nullptr;
  if (toXml) {
    // The size is passed as int32_t; 2147483648 bytes would become a negative number in the cast
    // below.
    if (input.size() > INT32_MAX) {
      std::cerr << "lortexconv: decoding the PDU failed: " << ShownName(in, "standard input")
                << " holds more than " << INT32_MAX << " bytes\n";
      return ConversionFailed;
    }
    api.PduToXml(reinterpret_cast<const uint8_t*>(input.data()), static_cast<int32_t>(input.size()),
                 &result, &status);
  } else {
    api.XmlToPdu(input.c_str(), &result, &status);
  }
  // A CRC mismatch still yields a result to write, so it counts as written here and is reported
  // only after the output succeeded.
  const bool written = status.ErrorKind == LORTEX_NO_ERROR || status.ErrorKind == LORTEX_CRC_ERROR;
  if (!written) {
    api.LortexReleaseBuffer(&result);
    std::cerr << "lortexconv: " << FailureLine(status) << "\n";
    return ConversionFailed;
  }
  // Data points into the library's buffer, so the release has to wait until WriteAll returns.
  const bool ok = WriteAll(out, api.LortexBufferData(result),
                           static_cast<std::size_t>(api.LortexBufferSize(result)), error);
  api.LortexReleaseBuffer(&result);
  if (!ok) {
    std::cerr << "lortexconv: cannot write " << ShownName(out, "standard output") << ": " << error
              << "\n";
    return FileFailed;
  }
  if (status.ErrorKind == LORTEX_CRC_ERROR) {
    std::cerr << "lortexconv: warning: CRC mismatch: " << status.ErrorMessage
              << "; the XML is written\n";
    return CrcMismatch;
  }
  return Converted;
}
