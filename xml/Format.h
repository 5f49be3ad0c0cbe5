#pragma once
// printf-style formatting of the library's message texts, so that each text
// stands in the code once, as its format string.
#include <string>

#if defined(__GNUC__)
#define LORTEX_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define LORTEX_PRINTF(fmt, args)
#endif

std::string Format(const char* fmt, ...) LORTEX_PRINTF(1, 2);

// Two upper-case hex digits of a byte, as the texts show bytes.
std::string Hex2(unsigned b);
