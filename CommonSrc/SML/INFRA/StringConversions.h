#pragma once
// Hex text of byte strings, and the system's 8-bit code page.
#include <cstdint>
#include <string>
#include <string_view>

namespace StringConversions {
// Two upper-case hex digits a byte, no separator.
std::string ByteStrToHexStr(std::string_view s);
// The value of one hex digit; "Illegal hex-character" for any other character.
uint8_t H1(char16_t c);
uint8_t H2(char16_t cHigh, char16_t cLow);
// Pairs of hex digits to bytes; blanks (0x20) are skipped anywhere.
std::string HexStrToByteStr(std::string_view s);
std::string HexStrToByteStr(std::u16string_view s);
}  // namespace StringConversions

// The 8-bit code page of the system: on Windows the ANSI code page through the
// platform's conversion, elsewhere Windows-1252, every byte mapping to a
// distinct UTF-16 code unit.
char16_t AnsiCharToWide(uint8_t b);
std::u16string AnsiToWide(std::string_view s);
// The same into the room for s.size() code units at Out, which is enough in
// every code page; returns the number of code units written.
std::size_t AnsiToWide(std::string_view s, char16_t* Out);
// Back to the code page; a character the code page lacks becomes '?'.
std::string WideToAnsi(std::u16string_view s);
// Whether the code page has one byte a character, with ASCII as ASCII and
// every other byte a character beyond ASCII: 8-bit text is then read in
// place, a character's index being its byte's.
bool AnsiIsSingleByte();
// The characters of 8-bit text of such a code page back in the code page:
// WideToAnsi(AnsiToWide(s)), byte by byte. Off Windows every byte comes
// back as itself.
std::string AnsiToAnsi(std::string_view s);
