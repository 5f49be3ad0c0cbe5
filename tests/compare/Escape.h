#pragma once
// Bytes as printable ASCII that stays on one line: a backslash and a double
// quote are escaped with a backslash, every byte outside 0x20..0x7E as \xHH,
// and a blank too where the text must hold none.
#include <cstdio>
#include <string>
#include <string_view>

namespace lortexdigest {

inline std::string Escaped(std::string_view Bytes, bool EscapeBlank = false) {
  std::string out;
  out.reserve(Bytes.size());
  for (unsigned char c : Bytes) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c > 0x7E || (EscapeBlank && c == ' ')) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// In double quotes, blanks escaped too.
inline std::string Quoted(std::string_view Bytes) {
  return '"' + Escaped(Bytes, true) + '"';
}

}  // namespace lortexdigest
