#include "xml/XMLParser.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "xml/Format.h"
#include "xml/Misc2.h"

namespace {

constexpr char16_t FoldCase(char16_t c) {
  return static_cast<unsigned>(c - u'A') < 26u ? static_cast<char16_t>(c + 32) : c;
}

// Longer than every tag text; a longer one fails to compile.
constexpr std::size_t MaxNameLength = 32;

// The tag texts as UTF-16, as written and folded to lower case, padded with
// NULs, and their lengths.
struct TFoldedNames {
  char16_t Exact[XMLIdCount][MaxNameLength];
  char16_t Text[XMLIdCount][MaxNameLength];
  uint8_t Length[XMLIdCount];
};

constexpr TFoldedNames BuildFoldedNames() {
  TFoldedNames t{};
  for (int id = 0; id < XMLIdCount; ++id) {
    const char* name = XMLIdToStr[id];
    std::size_t n = 0;
    for (; name[n] != 0; ++n) {
      t.Exact[id][n] = static_cast<char16_t>(name[n]);
      t.Text[id][n] = FoldCase(static_cast<char16_t>(name[n]));
    }
    t.Length[id] = static_cast<uint8_t>(n);
  }
  return t;
}

constexpr TFoldedNames FoldedNames = BuildFoldedNames();

// A hash of the length and three code units of a name, cheap enough to take
// on every lookup; with the table below a name is found in 1.4 probes on
// average. Or-ing 0x20 folds the case of letters, and names that differ only
// in case hash alike, which is all the table needs.
template <class Char>
constexpr std::size_t NameHash(const Char* s, std::size_t n) {
  auto folded = [](Char c) { return static_cast<std::size_t>(c | 0x20); };
  return n * 7 + folded(s[0]) * 31 + folded(s[n - 1]) * 131 + folded(s[n / 2]) * 17;
}

// Open-addressing table from the case-folded tag text to the member, built
// by the compiler: no reader builds or searches a keyword list of its own.
constexpr std::size_t KeySlots = 512;
constexpr uint8_t NoKey = 0xFF;

struct TKeywordTable {
  uint8_t Slot[KeySlots];
};

constexpr TKeywordTable BuildKeywords() {
  TKeywordTable t{};
  for (auto& s : t.Slot) s = NoKey;
  for (int id = 0; id < XMLIdCount; ++id) {
    std::size_t h = NameHash(XMLIdToStr[id], FoldedNames.Length[id]) % KeySlots;
    while (t.Slot[h] != NoKey) h = (h + 1) % KeySlots;
    t.Slot[h] = static_cast<uint8_t>(id);
  }
  return t;
}

constexpr TKeywordTable Keywords = BuildKeywords();

uint64_t Load4(const char16_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Four code units at once: none may lie beyond ASCII, since no tag text does;
// then each upper-case letter gets its 0x20 bit.
uint64_t FoldCase4(uint64_t v) {
  constexpr uint64_t Lanes = 0x0001000100010001u;
  const uint64_t fromA = v + 0x3F * Lanes;  // bit 7 set from 'A' on
  const uint64_t pastZ = v + 0x25 * Lanes;  // bit 7 set from 'Z' + 1 on
  return v | ((fromA & ~pastZ & 0x80 * Lanes) >> 2);
}

// Whether a is Id's text, without regard to case; the first test, inline,
// turns most other names away.
bool SameText(std::u16string_view a, int Id);

inline bool SameName(std::u16string_view a, int Id) {
  return Id < XMLIdCount && a.size() == FoldedNames.Length[Id] && SameText(a, Id);
}

bool SameText(std::u16string_view a, int Id) {
  const std::size_t n = a.size();
  const char16_t* b = FoldedNames.Text[Id];
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i)
      if (FoldCase(a[i]) != b[i]) return false;
    return true;
  }
  // Names are mostly written as the tag texts are: equal code units first.
  const char16_t* exact = FoldedNames.Exact[Id];
  auto same4 = [&](std::size_t i) {
    const uint64_t v = Load4(a.data() + i);
    return v == Load4(exact + i) ||
           ((v & 0xFF80FF80FF80FF80u) == 0 && FoldCase4(v) == Load4(b + i));
  };
  // Four at a time; the last four may overlap the ones before.
  for (std::size_t i = 0; i + 4 < n; i += 4)
    if (!same4(i)) return false;
  return same4(n - 4);
}

// Names read by the reader are ASCII; anything else shows as '?'.
std::string NameText(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

// Letters and the underscore start a name; digits may follow.
enum : uint8_t { NameStart = 1, NameChar = 2 };

constexpr std::array<uint8_t, 128> NameClasses = [] {
  std::array<uint8_t, 128> t{};
  for (int c = 0; c < 128; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (letter) t[c] = NameStart | NameChar;
    if (c >= '0' && c <= '9') t[c] = NameChar;
  }
  return t;
}();

bool IsNameStart(char16_t c) {
  return c < 128 && (NameClasses[c] & NameStart) != 0;
}
bool IsNameChar(char16_t c) {
  return c < 128 && (NameClasses[c] & NameChar) != 0;
}

// Out of line, so that the lookup itself stays small.
[[noreturn]] void UnknownIdentifier(std::u16string_view Name) {
  TXMLParser::RaiseLexError(Format("'%s' unknown identifier", NameText(Name).c_str()));
}

// The name at p, which p passes.
std::u16string_view ReadName(const char16_t*& p) {
  const char16_t* start = p;
  while (IsNameChar(*p)) ++p;
  return {start, static_cast<std::size_t>(p - start)};
}

// White space inside a tag, counting its line feeds.
const char16_t* SkipWhiteInTag(const char16_t* p, int32_t& LineNr) {
  for (;; ++p) {
    if (*p == u'\n')
      ++LineNr;
    else if (*p != u' ' && *p != u'\t' && *p != u'\r')
      return p;
  }
}

}  // namespace

void XMLParser::Initialize() {}

TXMLId TXMLParser::KeyWord(std::u16string_view Identifier) {
  std::size_t h =
      Identifier.empty() ? 0 : NameHash(Identifier.data(), Identifier.size()) % KeySlots;
  while (!Identifier.empty()) {
    const uint8_t id = Keywords.Slot[h];
    if (id == NoKey) break;
    if (SameName(Identifier, id)) return static_cast<TXMLId>(id);
    h = (h + 1) % KeySlots;
  }
  UnknownIdentifier(Identifier);
}

std::vector<std::string> TXMLParser::XMLIdentifiers() {
  return std::vector<std::string>(std::begin(XMLIdToStr), std::end(XMLIdToStr));
}

void TXMLParser::RaiseLexError(const std::string& s) {
  throw std::runtime_error(s);
}

void TXMLParser::SetText(const char16_t* Value) {
  FText = Value ? Value : u"";
  FState.FNextIdx = 0;
  FState.FLineNr = 0;
  Next();
}

void TXMLParser::SkipBetweenTokens() {
  for (;;) {
    const char16_t c = Current();
    if (c == u' ') {
      // The indentation of a line: a run of blanks, passed in one go.
      const char16_t* p = FText + FState.FNextIdx + 1;
      while (*p == u' ') ++p;
      FState.FNextIdx = static_cast<int32_t>(p - FText);
    } else if (c == u'\t' || c == u'\r') {
      Advance();
    } else if (c == u'\n') {
      Advance();
      IncLineNr();
    } else if (c == u'/' && FText[FState.FNextIdx + 1] == u'/') {
      while (Current() != u'\n' && Current() != 0) Advance();
    } else if (c == u'(' && FText[FState.FNextIdx + 1] == u'*') {
      bool star = false;
      for (;;) {
        Advance();
        const char16_t d = Current();
        if (d == 0) break;
        if (d == u'\n') {
          IncLineNr();
        } else if (d == u'*') {
          star = true;
        } else if (d == u')' && star) {
          Advance();
          break;
        } else {
          star = false;
        }
      }
    } else {
      return;
    }
  }
}

void TXMLParser::SkipMarkup() {
  FState.FToken = xtComment;
  while (Current() != 0) {
    const char16_t c = Current();
    Advance();
    if (c == u'\n') IncLineNr();
    if (c == u'>') return;
  }
}

// Reads through a local cursor; the position is stored back before anything
// that may raise and at the end.
void TXMLParser::ReadTag() {
  TXMLParserState& s = FState;
  s.FToken = xtUnknown;
  s.FHasAttribute = false;
  s.FFullElement = false;
  const char16_t* p = FText + s.FNextIdx;
  auto index = [&] { return static_cast<int32_t>(p - FText); };
  const bool stop = *p == u'/';
  if (stop) ++p;
  if (!IsNameStart(*p)) {
    s.FNextIdx = index();
    return;
  }
  s.FTokenIdx = index();
  s.FTagIdentifier = ReadName(p);
  p = SkipWhiteInTag(p, s.FLineNr);
  if (*p == u'>') {
    ++p;
    s.FNextIdx = index();
    s.FToken = stop ? xtStopTag : xtStartTag;
    return;
  }
  if (IsNameStart(*p)) {
    s.FTokenIdx = index();
    s.FAttribIdentifier = ReadName(p);
    s.FNextIdx = index();
    // Most tags carry the attribute of the tag before.
    if (!SameName(s.FAttribIdentifier, s.FAttributeId))
      s.FAttributeId = KeyWord(s.FAttribIdentifier);
    s.FHasAttribute = true;
    p = SkipWhiteInTag(p, s.FLineNr);
    if (*p != u'=') {
      s.FNextIdx = index();
      return;
    }
    p = SkipWhiteInTag(p + 1, s.FLineNr);
    s.FAttribValue = {};
    if (*p != u'"') {
      s.FNextIdx = index();
      RaiseLexError("Double-quote expected");
    }
    s.FTokenIdx = index();
    const char16_t* value = ++p;
    while (*p != u'"' && *p != 0) ++p;
    s.FAttribValue = {value, static_cast<std::size_t>(p - value)};
    if (*p == u'"') ++p;
    p = SkipWhiteInTag(p, s.FLineNr);
  }
  if (*p == u'/') {
    s.FFullElement = true;
    ++p;
  }
  if (*p == u'>') {
    ++p;
    s.FToken = stop ? xtStopTag : xtStartTag;
  }
  s.FNextIdx = index();
}

void TXMLParser::Next() {
  FTagIdKnown = false;
  for (;;) {
    SkipBetweenTokens();
    const char16_t c = Current();
    if (c == u'<') {
      FState.FTokenIdx = FState.FNextIdx;
      Advance();
      if (Current() == u'!' || Current() == u'?') {
        SkipMarkup();
        continue;
      }
      ReadTag();
      return;
    }
    FState.FToken = c == 0 ? xtEndOfBuffer : xtUnknown;
    return;
  }
}

TXMLId TXMLParser::Tag() const {
  if (!FTagIdKnown) {
    FTagId = KeyWord(FState.FTagIdentifier);
    FTagIdKnown = true;
  }
  return FTagId;
}

bool TXMLParser::IsTag(TXMLId K) const {
  // A name equal to K's text needs no lookup: no other text is equal to it.
  if (!FTagIdKnown && SameName(FState.FTagIdentifier, K)) {
    FTagId = K;
    FTagIdKnown = true;
  }
  return Tag() == K;
}

bool TXMLParser::IsStartTag(TXMLId K) const {
  return FState.FToken == xtStartTag && IsTag(K);
}

std::u16string TXMLParser::CurrentLine() const {
  int32_t i = FState.FNextIdx;
  while (i >= 0 && FText[i] != u'\n') --i;
  int32_t end = i + 1;
  while (FText[end] != 0 && FText[end] != u'\r') ++end;
  return std::u16string(FText + i + 1, FText + end);
}

int32_t TXMLParser::GetTokenIndexInLine() const {
  int32_t i = FState.FTokenIdx - 1;
  while (i >= 0 && FText[i] != u'\n') --i;
  return FState.FTokenIdx - (i + 1);
}

void TXMLParser::XMLAssertStartTag(TXMLId K) const {
  if (!IsStartTag(K)) RaiseLexError(Format("Start tag \"%s\" expected", XMLIdToStr[K]));
}

void TXMLParser::XMLAssertStartTagAndNext(TXMLId K) {
  XMLAssertStartTag(K);
  Next();
}

void TXMLParser::XMLAssertStopTag(TXMLId K) const {
  if (FState.FToken != xtStopTag || !IsTag(K))
    RaiseLexError(Format("Stop tag \"%s\" expected", XMLIdToStr[K]));
}

void TXMLParser::XMLAssertStopTagAndNext(TXMLId K) {
  XMLAssertStopTag(K);
  Next();
}

TXMLId TXMLParser::XMLStartTag() const {
  if (FState.FToken != xtStartTag) RaiseLexError("Start tag expected");
  return Tag();
}

std::u16string_view TXMLParser::XMLGetAttributeValue(TXMLId Attribute) const {
  if (FState.FToken != xtStartTag || !FState.FHasAttribute || FState.FAttributeId != Attribute)
    RaiseLexError(Format("\"%s\" expected", XMLIdToStr[Attribute]));
  return FState.FAttribValue;
}

int64_t TXMLParser::XMLGetNumericAttributeValue(TXMLId Attribute) const {
  if (FState.FToken != xtStartTag || !FState.FHasAttribute || FState.FAttributeId != Attribute)
    RaiseLexError(Format("\"%s\" numeric value expected", XMLIdToStr[Attribute]));
  try {
    return FormattedStrToNumValue(FState.FAttribValue);
  } catch (const std::exception& e) {
    RaiseLexError(e.what());
  }
}

void TXMLParser::UnexpectedKeyword(TXMLId k) const {
  RaiseLexError(Format("Unexpected keyword \"%s\"", XMLIdToStr[k]));
}

void TXMLParser::NotImplemented(const std::string& s) const {
  RaiseLexError(s);
}

void TXMLParser::IllegalAttributeValue(const std::string&) const {}
