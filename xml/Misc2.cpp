#include "xml/Misc2.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "support/Format.h"
#include "support/Hex.h"

namespace {

bool IsKept(char c) {
  return c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') ||
         c == 'X' || c == 'x';
}

// The kept text as the failure shows it: in upper case, a leading 0X as $.
[[noreturn]] void NotAnInteger(std::string_view Kept) {
  std::string shown;
  if (Kept.size() >= 2 && Kept[0] == '0' && (Kept[1] == 'X' || Kept[1] == 'x')) {
    shown = "$";
    Kept.remove_prefix(2);
  }
  for (char c : Kept) shown.push_back(c >= 'a' ? static_cast<char>(c - 32) : c);
  throw std::runtime_error(Format("'%s' is not a valid integer value", shown.c_str()));
}

// The forms other than a plain decimal of up to 18 digits, in one pass over
// the text: the conversion ends where the kept run ends, and any kept
// character that its form does not allow fails with that run.
[[gnu::noinline]] int64_t FormattedValue(std::string_view s) {
  const auto keptRun = [s] {
    std::size_t n = 0;
    while (n < s.size() && IsKept(s[n])) ++n;
    return s.substr(0, n);
  };
  const auto kept = [&](std::size_t i) { return i < s.size() && IsKept(s[i]); };
  std::size_t i = 0;
  const bool negative = kept(0) && s[0] == '-';
  if (negative) ++i;
  uint64_t value = 0;
  // $ (a leading 0X), X or, after the minus sign, 0X: hexadecimal digits
  // follow, at most 16 significant ones, as a two's-complement pattern.
  const bool zeroX = kept(i + 1) && s[i] == '0' && (s[i + 1] == 'X' || s[i + 1] == 'x');
  if (zeroX || (kept(i) && (s[i] == 'X' || s[i] == 'x'))) {
    i += zeroX ? 2 : 1;
    if (!kept(i)) NotAnInteger(keptRun());
    for (int significant = 0; kept(i); ++i) {
      const uint8_t d = Hex::DigitValue(static_cast<unsigned char>(s[i]));
      if (d == Hex::NoDigit) NotAnInteger(keptRun());
      if (significant > 0 || d > 0) ++significant;
      if (significant > 16) NotAnInteger(keptRun());
      value = value << 4 | static_cast<uint64_t>(d);
    }
  } else {
    if (!kept(i)) NotAnInteger(keptRun());
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    for (; kept(i); ++i) {
      if (s[i] < '0' || s[i] > '9') NotAnInteger(keptRun());
      const auto d = static_cast<uint64_t>(s[i] - '0');
      if (value > (limit - d) / 10) NotAnInteger(keptRun());
      value = value * 10 + d;
    }
  }
  return static_cast<int64_t>(negative ? 0 - value : value);
}

}  // namespace

// The common case, a decimal of up to 18 digits, cannot overflow and is taken
// first, apart from the other forms.
int64_t FormattedStrToNumValue(std::string_view s) {
  const std::size_t first = !s.empty() && s[0] == '-' ? 1 : 0;
  const std::size_t last = std::min(s.size(), first + 18);
  std::size_t i = first;
  int64_t value = 0;
  for (unsigned d; i < last && (d = static_cast<unsigned char>(s[i]) - unsigned{'0'}) <= 9; ++i)
    value = value * 10 + d;
  if (i > first && (i == s.size() || !IsKept(s[i]))) return first == 1 ? -value : value;
  return FormattedValue(s);
}

int64_t FormattedStrToNumValue(std::u16string_view s) {
  std::string bytes(s.size(), '\0');
  for (std::size_t i = 0; i < s.size(); ++i)
    bytes[i] = s[i] < 0x80 ? static_cast<char>(s[i]) : '\x80';
  return FormattedStrToNumValue(std::string_view(bytes));
}
