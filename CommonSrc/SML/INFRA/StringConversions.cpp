#include "CommonSrc/SML/INFRA/StringConversions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <type_traits>

#include "support/Hex.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace StringConversions {

std::string ByteStrToHexStr(std::string_view s) {
  std::string out(2 * s.size(), '0');
  Hex::PutDigits(out.data(), s);
  return out;
}

uint8_t H1(char16_t c) {
  const uint8_t v = Hex::DigitValue(c);
  if (v == Hex::NoDigit) throw std::runtime_error("Illegal hex-character");
  return v;
}

uint8_t H2(char16_t cHigh, char16_t cLow) {
  const uint8_t high = H1(cHigh);
  return static_cast<uint8_t>(high * 16 + H1(cLow));
}

namespace {

template <class Char>
std::string HexToBytes(std::basic_string_view<Char> s) {
  std::string out(s.size() / 2, '\0');
  // Pairs of digits without blanks are read in one go; the first blank or
  // other character hands the rest to the loop below. This made the hex
  // values of the 1 MB generated text a third cheaper to read.
  std::size_t i = 0;
  if constexpr (std::is_same_v<Char, char>) i = Hex::GetPairs(s, out.data());
  std::size_t size = i / 2;
  s.remove_prefix(i);
  char16_t first = 0;
  bool half = false;
  for (Char c : s) {
    const char16_t u = static_cast<std::make_unsigned_t<Char>>(c);
    if (u == u' ') continue;
    if (!half) {
      first = u;
      half = true;
    } else {
      out[size++] = static_cast<char>(H2(first, u));
      half = false;
    }
  }
  if (half) throw std::runtime_error("HexStrToByteStr: Hex-character missing");
  out.resize(size);
  return out;
}

}  // namespace

std::string HexStrToByteStr(std::string_view s) {
  return HexToBytes(s);
}

std::string HexStrToByteStr(std::u16string_view s) {
  return HexToBytes(s);
}

}  // namespace StringConversions

#if defined(_WIN32)

namespace {

// The Windows conversion functions take their lengths as int, so a longer text has to be refused
// before the cast.
int CheckedLength(std::size_t Size) {
  if (Size > INT_MAX) throw std::length_error("text too long for the code page conversion");
  return static_cast<int>(Size);
}

}  // namespace

std::u16string AnsiToWide(std::string_view s) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  // The system call treats a length of zero as an error, so empty text never reaches it.
  if (s.empty()) return {};
  const int n = CheckedLength(s.size());
  // The first call only measures; the second one fills a string of exactly that size.
  const int wn = MultiByteToWideChar(CP_ACP, 0, s.data(), n, nullptr, 0);
  if (wn == 0) throw std::runtime_error("code page conversion failed");
  std::u16string out(static_cast<std::size_t>(wn), u'\0');
  MultiByteToWideChar(CP_ACP, 0, s.data(), n, reinterpret_cast<wchar_t*>(out.data()), wn);
  return out;
}

std::size_t AnsiToWide(std::string_view s, char16_t* Out) {
  if (s.empty()) return 0;
  const int n = CheckedLength(s.size());
  // A single call is enough here, because the caller provides one code unit for each input byte.
  const int wn = MultiByteToWideChar(CP_ACP, 0, s.data(), n, reinterpret_cast<wchar_t*>(Out), n);
  if (wn == 0) throw std::runtime_error("code page conversion failed");
  return static_cast<std::size_t>(wn);
}

std::string WideToAnsi(std::u16string_view s) {
  if (s.empty()) return {};
  const int n = CheckedLength(s.size());
  const auto* wide = reinterpret_cast<const wchar_t*>(s.data());
  // No look-alikes: what the code page lacks becomes '?'. A UTF-8 code page
  // lacks nothing and takes neither the flag nor a default character.
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* lacking = utf8 ? nullptr : "?";
  // Measuring and filling must use the same flags and default character, or the size found here
  // may not fit the second call.
  const int an = WideCharToMultiByte(CP_ACP, flags, wide, n, nullptr, 0, lacking, nullptr);
  if (an == 0) throw std::runtime_error("code page conversion failed");
  std::string out(static_cast<std::size_t>(an), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide, n, out.data(), an, lacking, nullptr);
  return out;
}

char16_t AnsiCharToWide(uint8_t b) {
  const std::u16string wide = AnsiToWide(std::string(1, static_cast<char>(b)));
  return wide.empty() ? u'?' : wide[0];
}

namespace {

// Every byte through the code page and back, once per process; the code
// page does not change while the process runs.
struct TSingleByteCodePage {
  bool Applies = false;
  char Back[256] = {};

  TSingleByteCodePage() {
    CPINFO info;
    if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1) return;
    for (int b = 0; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const std::u16string wide = AnsiToWide(byte);
      if (wide.size() != 1 || (b < 0x80 ? wide[0] != b : wide[0] < 0x80)) return;
      const std::string back = WideToAnsi(wide);
      Back[b] = back.size() == 1 ? back[0] : '?';
    }
    Applies = true;
  }
};

const TSingleByteCodePage& SingleByteCodePage() {
  static const TSingleByteCodePage codePage;
  return codePage;
}

}  // namespace

bool AnsiIsSingleByte() {
  return SingleByteCodePage().Applies;
}

std::string AnsiToAnsi(std::string_view s) {
  const TSingleByteCodePage& codePage = SingleByteCodePage();
  std::string out(s.size(), '\0');
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = codePage.Back[static_cast<uint8_t>(s[i])];
  return out;
}

#else

namespace {

// Windows-1252 at 0x80..0x9F; the five bytes it leaves undefined map to the
// C1 controls of the same number.
constexpr std::array<char16_t, 32> High1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char WideCharToAnsi(char16_t c) {
  // These codes are the same in Windows-1252 and UTF-16. The others are searched for in the table:
  // 0x20AC stands at index 0 and becomes 0x80. Each half of a surrogate pair is looked up by
  // itself, so such a character becomes two question marks.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < High1252.size(); ++i)
    if (High1252[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

char16_t AnsiCharToWide(uint8_t b) {
  return b >= 0x80 && b < 0xA0 ? High1252[b - 0x80] : b;
}

std::size_t AnsiToWide(std::string_view s, char16_t* Out) {
  // Chunk by chunk: plain loops that the compiler turns into vector
  // instructions widen the bytes and look for those of 0x80..0x9F, which only
  // then are mapped one by one.
  constexpr std::size_t Chunk = 256;
  const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
  for (std::size_t i = 0; i < s.size(); i += Chunk) {
    const std::size_t m = std::min(Chunk, s.size() - i);
    const uint8_t* in = bytes + i;
    char16_t* out = Out + i;
    uint8_t mapped = 0;
    // The upper three bits are 100 for exactly 0x80..0x9F: 0x9F & 0xE0 is 0x80, but 0xA0 & 0xE0 is
    // 0xA0.
    for (std::size_t k = 0; k < m; ++k) mapped |= static_cast<uint8_t>((in[k] & 0xE0) == 0x80);
    for (std::size_t k = 0; k < m; ++k) out[k] = in[k];
    // Goes over the whole chunk again; bytes outside the range get the same value as before.
    if (mapped != 0)
      for (std::size_t k = 0; k < m; ++k) out[k] = AnsiCharToWide(in[k]);
  }
  return s.size();
}

std::u16string AnsiToWide(std::string_view s) {
  // One byte gives one code unit here, so the size is known without measuring.
  std::u16string out(s.size(), u'\0');
  AnsiToWide(s, out.data());
  return out;
}

std::string WideToAnsi(std::u16string_view s) {
  std::string out(s.size(), '\0');
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = WideCharToAnsi(s[i]);
  return out;
}

bool AnsiIsSingleByte() {
  return true;
}

std::string AnsiToAnsi(std::string_view s) {
  return std::string(s);
}

#endif
