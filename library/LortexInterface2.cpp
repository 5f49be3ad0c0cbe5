// The six exported functions: the two conversions, the result buffers and
// the version text. Nothing leaves an export but the status record.
#define LORTEX_BUILDING
#include "library/lortex.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "CommonSrc/SML/INFRA/StdDefs.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"
#include "sml_types/_SML_Message.h"
#include "xml/Format.h"

struct TLortexBufferRec {
  TByteBuffer Bytes;
};

namespace {

constexpr int64_t MaxResultSize = INT32_MAX;

// The failure text, converted to the code page, cut to 255 bytes and ended
// by NUL; the bytes behind the NUL stay as the host left them.
void FillErrorMessage(TLortexStatus& Status, std::string_view Text) noexcept {
  std::string ansi;
  try {
    // The library's texts are ASCII; each byte is its own UTF-16 code unit.
    std::u16string wide(Text.size(), u'\0');
    for (std::size_t i = 0; i < Text.size(); ++i) wide[i] = static_cast<unsigned char>(Text[i]);
    ansi = WideToAnsi(wide);
    Text = ansi;
  } catch (...) {
    // Without memory or a working conversion the ASCII text stands as it is.
  }
  const std::size_t n = Text.size() < 255 ? Text.size() : 255;
  std::memcpy(Status.ErrorMessage, Text.data(), n);
  Status.ErrorMessage[n] = '\0';
}

void Report(TLortexStatus& Status, int32_t Kind, std::string_view Text, int64_t Index) noexcept {
  Status.ErrorKind = Kind;
  FillErrorMessage(Status, Text);
  Status.ErrorIndex = static_cast<int32_t>(Index);
}

// The text of any failure; running out of memory has no text of its own.
std::string_view FailureText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of memory";
  return e.what();
}

// A result whose size LortexBufferSize could not describe.
std::string TooLarge(const char* What, std::size_t Size) {
  return Format("%s of %zu bytes is larger than the largest buffer of %lld bytes", What, Size,
                static_cast<long long>(MaxResultSize));
}

// The CRC report, made on every path of PduToXml, also when memory runs out.
void ReportCrcError(TLortexStatus& Status, int32_t MessageNr) noexcept {
  try {
    Report(Status, LORTEX_CRC_ERROR, Format("CRC error in message %d", MessageNr), 0);
  } catch (...) {
    Report(Status, LORTEX_CRC_ERROR, "Out of memory", 0);
  }
}

// The reader's position, the index of the next byte: PduSize + 1 after the
// last message, which for the largest block is one more than an index holds.
int32_t IndexAfter(const TStringWrapper& Reader) {
  return static_cast<int32_t>(std::min<int64_t>(Reader.Index(), INT32_MAX));
}

TLortexBuffer NewBuffer(TByteBuffer&& Bytes) {
  return new TLortexBufferRec{std::move(Bytes)};
}

void ConvertPdu(const uint8_t* PduRef, int32_t PduSize, TLortexBuffer& XmlBuffer,
                TLortexStatus& Status) {
  XmlBuffer = nullptr;
  Status.ErrorKind = LORTEX_NO_ERROR;
  if (!PduRef && PduSize > 0) {
    XmlBuffer = NewBuffer({});
    Report(Status, LORTEX_PDU_ERROR, Format("PduRef is null while PduSize is %d", PduSize), 0);
    return;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(PduRef),
                               PduSize > 0 ? static_cast<std::size_t>(PduSize) : 0);
  TElementArena arena;
  TStringWrapper reader(bytes);
  reader.Arena = &arena;
  // Beyond the largest result the writer only counts, so that a result too
  // large to hand over takes no more memory than one that is just not.
  TScriptStream writer(MaxResultSize);
  // The length of the XML of the messages converted whole: a message that
  // fails while writing leaves no part of its XML in the result.
  std::size_t converted = 0;
  int32_t messageNr = 0;
  int32_t crcErrorInMessageNr = 0;
  try {
    // The XML of a block takes about 13 bytes a PDU byte; room for 8 a byte
    // is made at once, so that a large result starts in the mapping that its
    // growth would lead to instead of being copied there. Room not written
    // is only address space.
    writer.Reserve(8 * std::min(bytes.size(), SIZE_MAX / 8));
    while (reader.RemainingBytes() > 0) {
      ++messageNr;
      bool crcError = false;
      arena.Recycle();
      try {
        const auto message = T_SML_Message::CreateFromPduStr(xml_SML_Message, reader);
        crcError = message->CRCError;
        message->ToXML(writer);
      } catch (...) {
        Status.ErrorIndex = IndexAfter(reader);
        throw;
      }
      Status.ErrorIndex = IndexAfter(reader);
      writer.EmitLn();
      converted = writer.Size();
      // A message that failed does not count for the CRC report.
      if (crcError) crcErrorInMessageNr = messageNr;
    }
  } catch (const EPduError& e) {
    Report(Status, LORTEX_PDU_ERROR, e.what(), e.ErrorIndex);
  } catch (const std::exception& e) {
    Report(Status, LORTEX_PDU_ERROR, FailureText(e), 0);
  }
  // A result that cannot be made is a failure like the others; the CRC
  // report below still stands.
  try {
    if (converted > MaxResultSize) {
      Report(Status, LORTEX_PDU_ERROR, TooLarge("XML result", converted), 0);
    } else {
      TByteBuffer text = writer.TakeBuffer();
      text.Cut(converted);
      text.Fit();
      XmlBuffer = NewBuffer(std::move(text));
    }
  } catch (const std::exception& e) {
    Report(Status, LORTEX_PDU_ERROR, FailureText(e), 0);
  }
  if (crcErrorInMessageNr > 0) ReportCrcError(Status, crcErrorInMessageNr);
}

void ConvertXml(const char* XmlRef, TLortexBuffer& PduBuffer, TLortexStatus& Status) {
  TPduWrapper writer;
  PduBuffer = nullptr;
  Status.ErrorKind = LORTEX_NO_ERROR;
  const std::string_view text = XmlRef ? std::string_view(XmlRef) : std::string_view();
  if (text.size() >= MaxResultSize) {
    Report(Status, LORTEX_XML_ERROR, Format("XML text of %zu bytes is too long", text.size()), 0);
    return;
  }
  // A short text is widened on the stack. The conversion writes every code
  // unit that is read later, so the buffer is not cleared first.
  char16_t shortText[1024];
  std::unique_ptr<char16_t[]> longText;
  TElementArena arena;
  TXMLParser reader;
  reader.Arena = &arena;
  try {
    // A text the code page cannot convert fails like unreadable text, at index 0.
    if (text.size() >= std::size(shortText))
      longText = std::make_unique_for_overwrite<char16_t[]>(text.size() + 1);
    char16_t* const wide = longText ? longText.get() : shortText;
    wide[AnsiToWide(text, wide)] = u'\0';
    reader.SetText(wide);
    while (reader.Token() != xtEndOfBuffer) {
      arena.Recycle();
      const auto message = T_SML_Message::CreateFromXml(xml_SML_Message, reader);
      if (Status.ErrorKind != LORTEX_NO_ERROR) continue;
      try {
        message->ToPdu(writer);
      } catch (const std::exception& e) {
        Report(Status, LORTEX_OBJECT_ERROR, FailureText(e), 0);
      }
    }
  } catch (const std::exception& e) {
    Report(Status, LORTEX_XML_ERROR, FailureText(e), reader.NextIdx());
  }
  if (Status.ErrorKind != LORTEX_NO_ERROR) return;
  // Every message was read and encoded: a result that cannot be made is an
  // encoding failure.
  try {
    if (writer.Position() > MaxResultSize) {
      Report(Status, LORTEX_OBJECT_ERROR,
             TooLarge("PDU result", static_cast<std::size_t>(writer.Position())), 0);
    } else {
      TByteBuffer bytes = writer.TakeBuffer();
      bytes.Fit();
      PduBuffer = NewBuffer(std::move(bytes));
    }
  } catch (const std::exception& e) {
    Report(Status, LORTEX_OBJECT_ERROR, FailureText(e), 0);
  }
}

// The last line of defence: whatever a conversion lets escape ends here.
void ReportEscaped(TLortexStatus& Status, int32_t Kind) noexcept {
  Status.ErrorKind = Kind;
  std::strcpy(Status.ErrorMessage, "Out of memory");
  Status.ErrorIndex = 0;
}

}  // namespace

extern "C" {

LORTEX_API void LORTEX_CALL PduToXml(const uint8_t* PduRef, int32_t PduSize,
                                     TLortexBuffer* XmlBuffer, TLortexStatus* Status) {
  if (!XmlBuffer || !Status) return;
  try {
    ConvertPdu(PduRef, PduSize, *XmlBuffer, *Status);
  } catch (...) {
    ReportEscaped(*Status, LORTEX_PDU_ERROR);
  }
}

LORTEX_API void LORTEX_CALL XmlToPdu(const char* XmlRef, TLortexBuffer* PduBuffer,
                                     TLortexStatus* Status) {
  if (!PduBuffer || !Status) return;
  try {
    ConvertXml(XmlRef, *PduBuffer, *Status);
  } catch (...) {
    ReportEscaped(*Status, LORTEX_XML_ERROR);
  }
}

LORTEX_API const uint8_t* LORTEX_CALL LortexBufferData(TLortexBuffer Buffer) {
  if (!Buffer || Buffer->Bytes.Size() == 0) return nullptr;
  return reinterpret_cast<const uint8_t*>(Buffer->Bytes.Data());
}

LORTEX_API int32_t LORTEX_CALL LortexBufferSize(TLortexBuffer Buffer) {
  return Buffer ? static_cast<int32_t>(Buffer->Bytes.Size()) : 0;
}

LORTEX_API void LORTEX_CALL LortexReleaseBuffer(TLortexBuffer* Buffer) {
  if (!Buffer) return;
  const TLortexBuffer buffer = *Buffer;
  *Buffer = nullptr;
  delete buffer;
}

LORTEX_API const uint16_t* LORTEX_CALL LortexVersion(void) {
  static const char16_t Version[] = u"SML 3.0";
  return reinterpret_cast<const uint16_t*>(Version);
}

}  // extern "C"

// Load and unload. The vocabulary and the name tables are constant data; the
// hooks of their sources run in the load order all the same.
#if defined(LORTEX_STATIC_RUNTIME)
namespace __gnu_cxx {
void __freeres() noexcept;
}
#endif

namespace {
void OnLibraryLoad() {
  StdDefs::Initialize();
  XMLParser::Initialize();
}
// The reverse of the load: the tag-text table, then the name tables. Both are
// constant data, so there is nothing to release.
void OnLibraryUnload() {
#if defined(LORTEX_STATIC_RUNTIME)
  // The C++ runtime linked into the library keeps a block for exceptions
  // thrown when memory has run out, which nothing else gives back.
  __gnu_cxx::__freeres();
#endif
}
}  // namespace

#if defined(_WIN32)
#include <windows.h>

namespace {
// The runtime keeps its per-thread exception state in storage that it
// allocates at a thread's first use, its first exception, and it aborts the
// process when memory has run out by then. Asking for that state when the
// thread starts makes it while memory is still there.
void PrepareThread() {
  volatile int uncaught = std::uncaught_exceptions();
  (void)uncaught;
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD Reason, LPVOID) {
  if (Reason == DLL_PROCESS_ATTACH) OnLibraryLoad();
  if (Reason == DLL_PROCESS_ATTACH || Reason == DLL_THREAD_ATTACH) PrepareThread();
  if (Reason == DLL_PROCESS_DETACH) OnLibraryUnload();
  return TRUE;
}
#else
// This byte is never used. A thread-local variable of the initial-exec model
// makes the library's thread-local block, which holds the per-thread state of
// the C++ runtime linked into it, part of the static block that the C library
// sets up with every thread. Without it that block is made at a thread's
// first use, its first exception, and running out of memory then aborts.
__attribute__((tls_model("initial-exec"))) static thread_local char StaticTlsAnchor;

__attribute__((constructor)) static void LortexLoad() {
  // The address taken keeps the anchor, and its relocation, in the library.
  asm volatile("" : : "r"(&StaticTlsAnchor));
  OnLibraryLoad();
}
__attribute__((destructor)) static void LortexUnload() {
  OnLibraryUnload();
}
#endif
