#pragma once
// The round-trip property of the two conversions, shared by the round-trip
// fuzz target and its regression test.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCalls.h"

namespace roundtrip {

inline std::vector<std::string_view> Lines(std::string_view Text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < Text.size();) {
    std::size_t end = Text.find("\r\n", start);
    if (end == std::string_view::npos) end = Text.size();
    lines.push_back(Text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

inline std::string_view Trimmed(std::string_view Line) {
  const std::size_t first = Line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : Line.substr(first);
}

// <Name Value="" />: an empty octet string.
inline bool IsEmptyOctetString(std::string_view Line) {
  const std::string_view t = Trimmed(Line);
  constexpr std::string_view tail = " Value=\"\" />";
  return t.size() > tail.size() + 1 && t[0] == '<' && t.substr(t.size() - tail.size()) == tail &&
         t.find(' ') == t.size() - tail.size();
}

inline bool IsZeroCrc(std::string_view Line) {
  return Trimmed(Line) == "<CRC16 Value = \"0\" />";
}

inline bool IsCrc(std::string_view Line) {
  return Trimmed(Line).rfind("<CRC16 Value = \"", 0) == 0;
}

// The writer refuses an octet string over 4092 bytes and a list of 65536
// elements or more.
inline bool HasUnencodable(std::string_view Xml) {
  for (std::string_view line : Lines(Xml)) {
    const std::string_view t = Trimmed(line);
    const std::size_t value = t.find(" Value=\"");
    if (value != std::string_view::npos) {
      const std::string_view v = t.substr(value + 8, t.size() - value - 8 - 4);
      // Hex form: "0x" and two digits a byte; text form: a backslash and the bytes.
      const std::size_t bytes = v.rfind("0x", 0) == 0 ? (v.size() - 2) / 2
                                : v.empty()           ? 0
                                                      : v.size() - 1;
      if (bytes > 4092) return true;
    }
    const std::size_t qty = t.find(" Qty = \"");
    if (qty != std::string_view::npos && std::strtoll(t.data() + qty + 8, nullptr, 10) >= 65536)
      return true;
  }
  return false;
}

// X2 is X1 line for line, except that an empty optional octet string of X1
// (bare or in an Optional element) is absent from X2, and that a CRC of 0 in
// X1 is the computed CRC in X2.
inline bool SameXml(std::string_view X1, std::string_view X2) {
  const auto a = Lines(X1), b = Lines(X2);
  std::size_t i = 0, j = 0;
  while (i < a.size()) {
    if (j < b.size() &&
        (a[i] == b[j] || (IsZeroCrc(a[i]) && IsCrc(b[j]) && a[i].find('<') == b[j].find('<')))) {
      ++i, ++j;
    } else if (IsEmptyOctetString(a[i])) {
      ++i;
    } else if (i + 2 < a.size() && Trimmed(a[i]) == "<Optional>" && IsEmptyOctetString(a[i + 1]) &&
               Trimmed(a[i + 2]) == "</Optional>") {
      i += 3;
    } else {
      return false;
    }
  }
  return j == b.size();
}

// PDU P1 to XML X1 and back to P2, then P2 to X2 and back to P3.
inline void Check(std::string_view P1) {
  const TCallOutcome x1 = CallPduToXml(P1);
  if (x1.Kind != LORTEX_NO_ERROR && x1.Kind != LORTEX_CRC_ERROR) return;
  const TCallOutcome p2 = CallXmlToPdu(x1.Bytes);
  if (HasUnencodable(x1.Bytes)) {
    FUZZ_CHECK(p2.Kind == LORTEX_OBJECT_ERROR);
    return;
  }
  FUZZ_CHECK(p2.Kind == LORTEX_NO_ERROR);
  const TCallOutcome x2 = CallPduToXml(p2.Bytes);
  FUZZ_CHECK(x2.Kind == LORTEX_NO_ERROR || x2.Kind == LORTEX_CRC_ERROR);
  FUZZ_CHECK(SameXml(x1.Bytes, x2.Bytes));
  const TCallOutcome p3 = CallXmlToPdu(x2.Bytes);
  FUZZ_CHECK(p3.Kind == LORTEX_NO_ERROR);
  FUZZ_CHECK(p3.Bytes == p2.Bytes);
}

// XML X0 to PDU P1, back to XML X1 and to PDU P2: what XmlToPdu encodes
// decodes, and encodes again to the same bytes. The round trip's exceptions
// leave the bytes alike: an empty optional octet string is 01 in P1 and
// absent in X1, and a CRC computed for a 0 in X0 is the CRC that X1 carries.
inline void CheckFromXml(const std::string& X0) {
  const TCallOutcome p1 = CallXmlToPdu(X0);
  if (p1.Kind != LORTEX_NO_ERROR) return;
  const TCallOutcome x1 = CallPduToXml(p1.Bytes);
  FUZZ_CHECK(x1.Kind == LORTEX_NO_ERROR || x1.Kind == LORTEX_CRC_ERROR);
  const TCallOutcome p2 = CallXmlToPdu(x1.Bytes);
  FUZZ_CHECK(p2.Kind == LORTEX_NO_ERROR);
  FUZZ_CHECK(p2.Bytes == p1.Bytes);
}

}  // namespace roundtrip
