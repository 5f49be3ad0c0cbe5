#pragma once
#include <cstdint>
#include <string_view>

// Turns an attribute text into a signed 64-bit integer: the leading run of
// "-0123456789ABCDEFabcdefXx" is kept, decimal or hexadecimal ($, X or 0X).
// Fails with "'%s' is not a valid integer value".
int64_t FormattedStrToNumValue(std::string_view s);
// The same for UTF-16 text, whose characters beyond ASCII end the run.
int64_t FormattedStrToNumValue(std::u16string_view s);
