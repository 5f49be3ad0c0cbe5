#include "xml/XMLParser.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "support/Format.h"
#include "xml/Misc2.h"
#include "xml/TextScan.h"

namespace {

// Longer than every tag text, as checked below.
constexpr std::size_t MaxNameLength = 32;

constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The tag texts as written and folded to lower case, padded with NULs, so
// that a name can be compared with one a word at a time, and their lengths.
struct TNameTexts {
  char Exact[XMLIdCount][MaxNameLength];
  char Folded[XMLIdCount][MaxNameLength];
  uint8_t Length[XMLIdCount];
};

constexpr TNameTexts BuildNameTexts() {
  TNameTexts t{};
  for (int id = 0; id < XMLIdCount; ++id) {
    const char* name = XMLIdToStr[id];
    std::size_t n = 0;
    for (; name[n] != 0; ++n) {
      t.Exact[id][n] = name[n];
      t.Folded[id][n] = FoldCase(name[n]);
    }
    t.Length[id] = static_cast<uint8_t>(n);
  }
  return t;
}

constexpr TNameTexts NameTexts = BuildNameTexts();
static_assert(
    [] {
      for (uint8_t n : NameTexts.Length)
        if (n >= MaxNameLength) return false;
      return true;
    }(),
    "every tag text is shorter than MaxNameLength");

// A hash of the length and three characters of a name, cheap enough to take
// on every lookup; with the table below a name is found in 1.4 probes on
// average. Or-ing 0x20 folds the case of letters, and names that differ only
// in case hash alike, which is all the table needs.
constexpr std::size_t NameHash(const char* s, std::size_t n) {
  auto folded = [](char c) { return static_cast<std::size_t>(static_cast<uint8_t>(c) | 0x20); };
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
    std::size_t h = NameHash(XMLIdToStr[id], NameTexts.Length[id]) % KeySlots;
    while (t.Slot[h] != NoKey) h = (h + 1) % KeySlots;
    t.Slot[h] = static_cast<uint8_t>(id);
  }
  return t;
}

constexpr TKeywordTable Keywords = BuildKeywords();

template <class Word>
Word Load(const char* p) {
  Word v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

constexpr uint64_t Bytes8(uint8_t b) {
  return 0x0101010101010101u * b;
}

// The bytes of a word folded to lower case, when none lies beyond ASCII:
// each upper-case letter gets its 0x20 bit.
template <class Word>
bool FoldedWord(Word v, Word& Folded) {
  constexpr auto Lanes = static_cast<Word>(Bytes8(1));
  if ((v & 0x80 * Lanes) != 0) return false;
  const Word fromA = v + 0x3F * Lanes;  // bit 7 set from 'A' on
  const Word pastZ = v + 0x25 * Lanes;  // bit 7 set from 'Z' + 1 on
  Folded = v | ((fromA & ~pastZ & 0x80 * Lanes) >> 2);
  return true;
}

// Whether the n characters at s are the text at t, compared a word at a
// time: first as written, then without regard to case. The words read never
// pass the name, and overlap where the length is no multiple of theirs.
// Words instead of characters took 14 % off the instructions of XmlToPdu
// on the 1 MB generated text.
template <class Word, class Same>
bool SameWords(const char* s, std::size_t n, const char* t, Same same) {
  for (std::size_t i = 0; i + sizeof(Word) < n; i += sizeof(Word))
    if (!same(Load<Word>(s + i), Load<Word>(t + i))) return false;
  return same(Load<Word>(s + n - sizeof(Word)), Load<Word>(t + n - sizeof(Word)));
}

template <class Word>
bool SameText(const char* s, std::size_t n, unsigned Id) {
  const auto exact = [](Word a, Word b) { return a == b; };
  const auto folded = [](Word a, Word b) {
    Word f;
    return FoldedWord(a, f) && f == b;
  };
  return SameWords<Word>(s, n, NameTexts.Exact[Id], exact) ||
         SameWords<Word>(s, n, NameTexts.Folded[Id], folded);
}

// Whether the n characters at s are Id's text, without regard to case.
bool SameName(const char* s, std::size_t n, unsigned Id) {
  if (Id >= XMLIdCount || n != NameTexts.Length[Id]) return false;
  if (n >= 8) return SameText<uint64_t>(s, n, Id);
  if (n >= 4) return SameText<uint32_t>(s, n, Id);
  for (std::size_t i = 0; i < n; ++i)
    if (FoldCase(s[i]) != NameTexts.Folded[Id][i]) return false;
  return true;
}

// Whether the eight bytes at s begin with Id's text as written, when that
// text is no longer.
bool StartsWithText(const char* s, unsigned Id) {
  const std::size_t n = NameTexts.Length[Id];
  if (std::endian::native != std::endian::little || n > 8) return false;
  const uint64_t mask = n == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
  return ((Load<uint64_t>(s) ^ Load<uint64_t>(NameTexts.Exact[Id])) & mask) == 0;
}

// The member whose tag text the n characters at s are, or NoKey.
uint8_t LookUp(const char* s, std::size_t n) {
  if (n == 0 || n >= MaxNameLength) return NoKey;
  for (std::size_t h = NameHash(s, n) % KeySlots;; h = (h + 1) % KeySlots) {
    const uint8_t id = Keywords.Slot[h];
    if (id == NoKey || SameName(s, n, id)) return id;
  }
}

// Names read by the reader are ASCII; anything else shows as '?'.
template <class Char>
std::string NameText(std::basic_string_view<Char> s) {
  std::string out;
  out.reserve(s.size());
  for (Char c : s) {
    const auto u = static_cast<std::make_unsigned_t<Char>>(c);
    out.push_back(u < 0x80 ? static_cast<char>(u) : '?');
  }
  return out;
}

template <class Char>
[[noreturn]] void UnknownIdentifier(std::basic_string_view<Char> Name) {
  TXMLParser::RaiseLexError(Format("'%s' unknown identifier", NameText(Name).c_str()));
}

}  // namespace

void XMLParser::Initialize() {}

TXMLId TXMLParser::KeyWord(std::string_view Identifier) {
  const uint8_t id = LookUp(Identifier.data(), Identifier.size());
  if (id == NoKey) UnknownIdentifier(Identifier);
  return static_cast<TXMLId>(id);
}

TXMLId TXMLParser::KeyWord(std::u16string_view Identifier) {
  // A name beyond ASCII matches no tag text.
  std::string bytes(Identifier.size(), '\0');
  for (std::size_t i = 0; i < Identifier.size(); ++i)
    bytes[i] = Identifier[i] < 0x80 ? static_cast<char>(Identifier[i]) : '\x80';
  const uint8_t id = LookUp(bytes.data(), bytes.size());
  if (id == NoKey) UnknownIdentifier(Identifier);
  return static_cast<TXMLId>(id);
}

std::vector<std::string> TXMLParser::XMLIdentifiers() {
  return std::vector<std::string>(std::begin(XMLIdToStr), std::end(XMLIdToStr));
}

void TXMLParser::RaiseLexError(const std::string& s) {
  throw std::runtime_error(s);
}

void TXMLParser::SetText(const char* Value, std::size_t Length) {
  FWide = nullptr;
  FImage.reset();
  Start(Value ? Value : "", Value ? Length : 0);
}

void TXMLParser::SetText(const char* Value) {
  SetText(Value, Value ? std::strlen(Value) : 0);
}

void TXMLParser::SetText(const char16_t* Value) {
  if (!Value) Value = u"";
  std::size_t n = 0;
  while (Value[n] != 0) ++n;
  FImage = std::make_unique_for_overwrite<char[]>(n + 1);
  for (std::size_t i = 0; i < n; ++i)
    FImage[i] = Value[i] < 0x80 ? static_cast<char>(Value[i]) : '\x80';
  FImage[n] = '\0';
  FWide = Value;
  Start(FImage.get(), n);
}

void TXMLParser::Start(const char* Value, std::size_t Length) {
  FText = Value;
  FEnd = Value + Length;
  FState.FNextIdx = 0;
  FState.FLineNr = 0;
  Next();
}

// Reads through local cursors; the position is stored back before anything
// that may raise and at the end.
void TXMLParser::Next() {
  using namespace textscan;
  const char* p = FText + FState.FNextIdx;
  int32_t line = FState.FLineNr;
  auto index = [this](const char* q) { return static_cast<int32_t>(q - FText); };
  for (;;) {
    p = SkipWhite(p, FEnd, line);
    if (*p == '<') {
      if (p[1] != '!' && p[1] != '?') break;
      // Markup up to and including its first greater-than sign.
      FState.FTokenIdx = index(p);
      FState.FToken = xtComment;
      for (++p; *p != 0;) {
        const char c = *p++;
        if (c == '\n') ++line;
        if (c == '>') break;
      }
    } else if (p[0] == '/' && p[1] == '/') {
      while (*p != '\n' && *p != 0) ++p;
    } else if (p[0] == '(' && p[1] == '*') {
      bool star = false;
      for (;;) {
        const char d = *++p;
        if (d == 0) break;
        if (d == '\n') {
          ++line;
        } else if (d == '*') {
          star = true;
        } else if (d == ')' && star) {
          ++p;
          break;
        } else {
          star = false;
        }
      }
    } else {
      FState.FNextIdx = index(p);
      FState.FLineNr = line;
      FState.FToken = *p == 0 ? xtEndOfBuffer : xtUnknown;
      return;
    }
  }

  // A tag, from its less-than sign.
  TXMLParserState& s = FState;
  const auto settle = [&](const char* q) {
    s.FNextIdx = index(q);
    s.FLineNr = line;
  };
  // White space inside a tag: most often none or a single blank.
  const auto skipWhite = [&](const char* q) {
    if (!Is(*q, White)) return q;
    if (*q == ' ' && !Is(q[1], White)) return q + 1;
    return SkipWhite(q, FEnd, line);
  };
  s.FTokenIdx = index(p);
  s.FToken = xtUnknown;
  s.FHasAttribute = false;
  s.FFullElement = false;
  const bool stop = *++p == '/';
  if (stop) ++p;
  if (!Is(*p, NameStart)) return settle(p);
  s.FTokenIdx = index(p);
  const char* name = p;
  p = ScanName(p, FEnd);
  s.FTagIdentifier = {name, static_cast<std::size_t>(p - name)};
  FTagId = NotLookedUp;
  p = skipWhite(p);
  if (*p != '>' && Is(*p, NameStart)) {
    s.FTokenIdx = index(p);
    const char* attribute = p;
    // Most tags carry the attribute of the tag before, written alike.
    const std::size_t last = NameTexts.Length[s.FAttributeId];
    if (FEnd - p >= 16 && StartsWithText(p, s.FAttributeId) && !Is(p[last], NameChar)) {
      p += last;
      s.FAttribIdentifier = {attribute, last};
    } else {
      p = ScanName(p, FEnd);
      s.FAttribIdentifier = {attribute, static_cast<std::size_t>(p - attribute)};
      if (!SameName(attribute, s.FAttribIdentifier.size(), s.FAttributeId)) {
        settle(p);
        s.FAttributeId = KeyWord(s.FAttribIdentifier);
      }
    }
    s.FHasAttribute = true;
    p = skipWhite(p);
    if (*p != '=') return settle(p);
    p = skipWhite(p + 1);
    s.FAttribValue = {};
    if (*p != '"') {
      settle(p);
      RaiseLexError("Double-quote expected");
    }
    s.FTokenIdx = index(p);
    const char* value = ++p;
    p = FindQuoteOrNul(p, FEnd);
    s.FAttribValue = {value, static_cast<std::size_t>(p - value)};
    if (*p == '"') ++p;
    p = skipWhite(p);
  }
  if (*p == '/') {
    s.FFullElement = true;
    ++p;
  }
  if (*p == '>') {
    ++p;
    s.FToken = stop ? xtStopTag : xtStartTag;
  }
  settle(p);
}

// The caller has compared the lengths. A name written as K's text, which
// most are, is compared in one step of 32 bytes (SSE2) or a word at a time,
// masked to the name, where the text goes on beyond the longest tag text.
bool TXMLParser::NameIs(TXMLId K) const {
  const char* s = FState.FTagIdentifier.data();
  const std::size_t n = FState.FTagIdentifier.size();
  if (FEnd - s >= static_cast<std::ptrdiff_t>(MaxNameLength)) {
    const char* t = NameTexts.Exact[K];
#if defined(__SSE2__)
    static_assert(MaxNameLength == 32);
    using Sse2::Load16, Sse2::Mask;
    const auto same = Mask(_mm_cmpeq_epi8(Load16(s), Load16(t))) |
                      Mask(_mm_cmpeq_epi8(Load16(s + 16), Load16(t + 16))) << 16;
    const uint32_t name = (uint32_t{1} << n) - 1;
    if ((same & name) == name) return true;
#else
    if (std::endian::native == std::endian::little) {
      std::size_t i = 0;
      for (; i + 8 <= n; i += 8)
        if (Load<uint64_t>(s + i) != Load<uint64_t>(t + i)) return SameName(s, n, K);
      const uint64_t mask = (uint64_t{1} << (8 * (n - i))) - 1;
      if (i == n || ((Load<uint64_t>(s + i) ^ Load<uint64_t>(t + i)) & mask) == 0) return true;
    }
#endif
  }
  return SameName(s, n, K);
}

void TXMLParser::LookUpTag() const {
  if (FTagId == NotLookedUp)
    FTagId = LookUp(FState.FTagIdentifier.data(), FState.FTagIdentifier.size());
  if (FTagId == NoMember) UnknownIdentifier(FState.FTagIdentifier);
}

std::u16string TXMLParser::CurrentLine() const {
  int32_t i = FState.FNextIdx;
  while (i >= 0 && FText[i] != '\n') --i;
  int32_t end = i + 1;
  while (FText[end] != 0 && FText[end] != '\r') ++end;
  if (FWide) return std::u16string(FWide + i + 1, FWide + end);
  std::u16string line;
  for (int32_t k = i + 1; k < end; ++k) line.push_back(static_cast<uint8_t>(FText[k]));
  return line;
}

int32_t TXMLParser::GetTokenIndexInLine() const {
  int32_t i = FState.FTokenIdx - 1;
  while (i >= 0 && FText[i] != '\n') --i;
  return FState.FTokenIdx - (i + 1);
}

void TXMLParser::StartTagExpected(TXMLId K) {
  RaiseLexError(Format("Start tag \"%s\" expected", XMLIdToStr[K]));
}

void TXMLParser::StopTagExpected(TXMLId K) {
  RaiseLexError(Format("Stop tag \"%s\" expected", XMLIdToStr[K]));
}

void TXMLParser::AttributeExpected(TXMLId Attribute) {
  RaiseLexError(Format("\"%s\" expected", XMLIdToStr[Attribute]));
}

void TXMLParser::NumericAttributeExpected(TXMLId Attribute) {
  RaiseLexError(Format("\"%s\" numeric value expected", XMLIdToStr[Attribute]));
}

TXMLId TXMLParser::XMLStartTag() const {
  if (FState.FToken != xtStartTag) RaiseLexError("Start tag expected");
  return Tag();
}

int64_t TXMLParser::XMLGetNumericAttributeValue(TXMLId Attribute) const {
  if (!HasAttributeOf(Attribute)) NumericAttributeExpected(Attribute);
  // The number reader's own failure is a reader error with its text as it is.
  return FormattedStrToNumValue(FState.FAttribValue);
}

void TXMLParser::UnexpectedKeyword(TXMLId k) const {
  RaiseLexError(Format("Unexpected keyword \"%s\"", XMLIdToStr[k]));
}

void TXMLParser::NotImplemented(const std::string& s) const {
  RaiseLexError(s);
}

void TXMLParser::IllegalAttributeValue(const std::string&) const {}
