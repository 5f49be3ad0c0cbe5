#pragma once
// printf-style formatting of the library's message texts, so that each text
// stands in the code once, as its format string.
#include <string>

#if defined(__MINGW32__)
// MinGW's C++ stdio is its own C99 printf (__USE_MINGW_ANSI_STDIO), not msvcrt's.
#define LORTEX_PRINTF(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#elif defined(__GNUC__)
#define LORTEX_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define LORTEX_PRINTF(fmt, args)
#endif

std::string Format(const char* fmt, ...) LORTEX_PRINTF(1, 2);

// Two upper-case hex digits of a byte, as the texts show bytes.
std::string Hex2(unsigned b);
