#include "xml/Misc2.h"

#include <stdexcept>
#include <string>

#include "xml/Format.h"

namespace {

bool IsKept(char16_t c) {
  return c == u'-' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') ||
         (c >= u'a' && c <= u'f') || c == u'X' || c == u'x';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The conversion of the kept text; false when it is no integer.
bool Convert(std::string_view t, int64_t& result) {
  std::size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) ++i;
  uint64_t value = 0;
  const bool hex = i < t.size() && (t[i] == '$' || t[i] == 'X' ||
                                    (t[i] == '0' && i + 1 < t.size() && t[i + 1] == 'X'));
  if (hex) {
    i += t[i] == '0' ? 2 : 1;
    if (i == t.size()) return false;
    int significant = 0;
    for (; i < t.size(); ++i) {
      const int d = HexDigit(t[i]);
      if (d < 0) return false;
      if (significant > 0 || d > 0) ++significant;
      if (significant > 16) return false;
      value = value << 4 | static_cast<uint64_t>(d);
    }
    result = static_cast<int64_t>(negative ? 0 - value : value);
    return true;
  }
  if (i == t.size()) return false;
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    const auto d = static_cast<uint64_t>(t[i] - '0');
    if (value > (limit - d) / 10) return false;
    value = value * 10 + d;
  }
  result = static_cast<int64_t>(negative ? 0 - value : value);
  return true;
}

// The common case, a decimal number of up to 18 digits that the value ends
// with or that a character the reader does not keep ends: no text to build,
// no overflow possible. False for anything else.
bool ShortDecimal(std::u16string_view s, int64_t& result) {
  std::size_t i = !s.empty() && s[0] == u'-' ? 1 : 0;
  const std::size_t first = i;
  int64_t value = 0;
  for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
    if (i - first == 18) return false;
    value = value * 10 + (s[i] - u'0');
  }
  if (i == first || (i < s.size() && IsKept(s[i]))) return false;
  result = first == 1 ? -value : value;
  return true;
}

}  // namespace

int64_t FormattedStrToNumValue(std::u16string_view s) {
  int64_t result = 0;
  if (ShortDecimal(s, result)) return result;
  std::string kept;
  for (char16_t c : s) {
    if (!IsKept(c)) break;
    kept.push_back(static_cast<char>(c >= u'a' ? c - 32 : c));
  }
  if (kept.size() >= 2 && kept[0] == '0' && kept[1] == 'X') kept.replace(0, 2, "$");
  if (!Convert(kept, result))
    throw std::runtime_error(Format("'%s' is not a valid integer value", kept.c_str()));
  return result;
}
