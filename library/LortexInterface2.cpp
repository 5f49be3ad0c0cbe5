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
#include "support/Format.h"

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

// A failure as the record shows it: under Kind, with its text (running out
// of memory has no text of its own) and, for a fault the PDU reader found,
// its own byte index, else Index.
void ReportFailure(TLortexStatus& Status, int32_t Kind, const std::exception& e,
                   int64_t Index) noexcept {
  if (const auto* pduError = dynamic_cast<const EPduError*>(&e)) Index = pduError->ErrorIndex;
  const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
  Report(Status, Kind, outOfMemory ? "Out of memory" : e.what(), Index);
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

// Hands the first Size bytes of a writer's block over as the result, without
// a copy; a result that a handle cannot describe, or no memory for the
// handle, is a failure of the conversion's Kind.
void HandOver(TByteBuffer&& Bytes, std::size_t Size, const char* What, int32_t Kind,
              TLortexBuffer& Result, TLortexStatus& Status) noexcept {
  try {
    if (Size > MaxResultSize) {
      Report(Status, Kind, TooLarge(What, Size), 0);
      return;
    }
    Bytes.Truncate(Size);
    Bytes.ShrinkToFit();
    Result = NewBuffer(std::move(Bytes));
  } catch (const std::exception& e) {
    ReportFailure(Status, Kind, e, 0);
  }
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
      {
        const auto message = T_SML_Message::CreateFromPduStr(xml_SML_Message, reader);
        crcError = message->CRCError;
        message->ToXML(writer);
      }
      Status.ErrorIndex = IndexAfter(reader);
      writer.EmitLn();
      converted = writer.Size();
      // A message that failed does not count for the CRC report.
      if (crcError) crcErrorInMessageNr = messageNr;
    }
  } catch (const std::exception& e) {
    ReportFailure(Status, LORTEX_PDU_ERROR, e, 0);
  }
  // The result holds the messages converted whole, also after a failure; a
  // result that cannot be made is a failure like the others, and the CRC
  // report below still stands.
  HandOver(writer.TakeBuffer(), converted, "XML result", LORTEX_PDU_ERROR, XmlBuffer, Status);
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
  std::unique_ptr<char16_t[]> wide;
  TElementArena arena;
  TXMLParser reader;
  reader.Arena = &arena;
  try {
    // Text of one byte a character is read in place. Any other is widened
    // first, so that the reader's index counts characters; a text the code
    // page cannot convert fails like unreadable text, at index 0.
    if (AnsiIsSingleByte()) {
      reader.SetText(text.data(), text.size());
    } else {
      wide = std::make_unique_for_overwrite<char16_t[]>(text.size() + 1);
      wide[AnsiToWide(text, wide.get())] = u'\0';
      reader.SetText(wide.get());
    }
    while (reader.Token() != xtEndOfBuffer) {
      arena.Recycle();
      const auto message = T_SML_Message::CreateFromXml(xml_SML_Message, reader);
      if (Status.ErrorKind != LORTEX_NO_ERROR) continue;
      try {
        message->ToPdu(writer);
      } catch (const std::exception& e) {
        ReportFailure(Status, LORTEX_OBJECT_ERROR, e, 0);
      }
    }
  } catch (const std::exception& e) {
    ReportFailure(Status, LORTEX_XML_ERROR, e, reader.NextIdx());
  }
  // Only when every message was read and encoded; a result that cannot be
  // made is an encoding failure.
  if (Status.ErrorKind != LORTEX_NO_ERROR) return;
  const auto size = static_cast<std::size_t>(writer.Position());
  HandOver(writer.TakeBuffer(), size, "PDU result", LORTEX_OBJECT_ERROR, PduBuffer, Status);
}

// The last line of defence: whatever a conversion lets escape (which would
// be running out of memory) ends here, as its own report.
void ReportOutOfMemory(TLortexStatus& Status, int32_t Kind) noexcept {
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
    ReportOutOfMemory(*Status, LORTEX_PDU_ERROR);
  }
}

LORTEX_API void LORTEX_CALL XmlToPdu(const char* XmlRef, TLortexBuffer* PduBuffer,
                                     TLortexStatus* Status) {
  if (!PduBuffer || !Status) return;
  try {
    ConvertXml(XmlRef, *PduBuffer, *Status);
  } catch (...) {
    ReportOutOfMemory(*Status, LORTEX_XML_ERROR);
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
