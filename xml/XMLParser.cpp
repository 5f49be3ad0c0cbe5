#include "xml/XMLParser.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "xml/Format.h"
#include "xml/Misc2.h"

namespace {

// Longer than every tag text; a longer one fails to compile.
constexpr std::size_t MaxNameLength = 32;

constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The tag texts folded to lower case and padded with NULs, so that a name
// can be compared with one a word at a time, and their lengths.
struct TFoldedNames {
  char Folded[XMLIdCount][MaxNameLength];
  uint8_t Length[XMLIdCount];
};

constexpr TFoldedNames BuildFoldedNames() {
  TFoldedNames t{};
  for (int id = 0; id < XMLIdCount; ++id) {
    const char* name = XMLIdToStr[id];
    std::size_t n = 0;
    for (; name[n] != 0; ++n) t.Folded[id][n] = FoldCase(name[n]);
    t.Length[id] = static_cast<uint8_t>(n);
  }
  return t;
}

constexpr TFoldedNames FoldedNames = BuildFoldedNames();

// A hash of the length and three characters of a name, cheap enough to take
// on every tag; with the table below a name is found in 1.4 probes on
// average. Or-ing 0x20 folds the case of letters, and names that differ only
// in case hash alike, which is all the table needs.
constexpr std::size_t NameHash(const char* s, std::size_t n) {
  auto folded = [](char c) { return static_cast<std::size_t>(static_cast<uint8_t>(c) | 0x20); };
  return n * 7 + folded(s[0]) * 31 + folded(s[n - 1]) * 131 + folded(s[n / 2]) * 17;
}

// Open-addressing table from the case-folded tag text to the member, built
// by the compiler: no reader builds or searches a keyword list of its own.
constexpr std::size_t KeySlots = 512;

struct TKeywordTable {
  uint8_t Slot[KeySlots];
};

constexpr TKeywordTable BuildKeywords() {
  TKeywordTable t{};
  for (auto& s : t.Slot) s = NoXMLId;
  for (int id = 0; id < XMLIdCount; ++id) {
    std::size_t h = NameHash(XMLIdToStr[id], FoldedNames.Length[id]) % KeySlots;
    while (t.Slot[h] != NoXMLId) h = (h + 1) % KeySlots;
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

// The bytes of a word folded to lower case, when none lies beyond ASCII:
// each upper-case letter gets its 0x20 bit. Eight characters a step halved
// the time of the comparison against a loop of one character a step.
template <class Word>
bool FoldedWord(Word v, Word& Folded) {
  constexpr Word Lanes = static_cast<Word>(0x0101010101010101u);
  if ((v & 0x80 * Lanes) != 0) return false;
  const Word fromA = v + 0x3F * Lanes;  // bit 7 set from 'A' on
  const Word pastZ = v + 0x25 * Lanes;  // bit 7 set from 'Z' + 1 on
  Folded = v | ((fromA & ~pastZ & 0x80 * Lanes) >> 2);
  return true;
}

template <class Word>
bool SameWord(const char* Name, const char* Text) {
  Word folded;
  return FoldedWord(Load<Word>(Name), folded) && folded == Load<Word>(Text);
}

// Whether the n characters at s are Id's text, without regard to case. The
// words read never pass the name, and overlap where the length is no
// multiple of theirs.
bool SameName(const char* s, std::size_t n, unsigned Id) {
  if (Id >= XMLIdCount || n != FoldedNames.Length[Id]) return false;
  const char* t = FoldedNames.Folded[Id];
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (!SameWord<uint64_t>(s + i, t + i)) return false;
    return SameWord<uint64_t>(s + n - 8, t + n - 8);
  }
  if (n >= 4) return SameWord<uint32_t>(s, t) && SameWord<uint32_t>(s + n - 4, t + n - 4);
  for (std::size_t i = 0; i < n; ++i)
    if (FoldCase(s[i]) != t[i]) return false;
  return true;
}

// The member whose tag text the n characters at s are, or NoXMLId.
uint8_t LookUp(const char* s, std::size_t n) {
  if (n == 0 || n >= MaxNameLength) return NoXMLId;
  for (std::size_t h = NameHash(s, n) % KeySlots;; h = (h + 1) % KeySlots) {
    const uint8_t id = Keywords.Slot[h];
    if (id == NoXMLId || SameName(s, n, id)) return id;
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

// Letters and the underscore start a name; digits may follow.
enum : uint8_t { NameStart = 1, NameChar = 2 };

constexpr std::array<uint8_t, 256> NameClasses = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 128; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (letter) t[c] = NameStart | NameChar;
    if (c >= '0' && c <= '9') t[c] = NameChar;
  }
  return t;
}();

bool IsNameStart(char c) {
  return (NameClasses[static_cast<uint8_t>(c)] & NameStart) != 0;
}

// The end of the name at p.
const char* ScanName(const char* p) {
  while (NameClasses[static_cast<uint8_t>(*p)] & NameChar) ++p;
  return p;
}

// White space inside a tag, counting its line feeds.
const char* SkipWhiteInTag(const char* p, int32_t& LineNr) {
  for (;; ++p) {
    if (*p == '\n')
      ++LineNr;
    else if (*p != ' ' && *p != '\t' && *p != '\r')
      return p;
  }
}

// The index of the first byte of a word that is not zero.
unsigned FirstNonZeroByte(uint64_t v) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<unsigned>(std::countr_zero(v)) / 8;
  else
    return static_cast<unsigned>(std::countl_zero(v)) / 8;
}

constexpr uint64_t Bytes8(uint8_t b) {
  return 0x0101010101010101u * b;
}

// The 0x80 bit of each byte of the word that is zero, and no other bit.
constexpr uint64_t ZeroBytes(uint64_t v) {
  return ~(((v & Bytes8(0x7F)) + Bytes8(0x7F)) | v | Bytes8(0x7F));
}

}  // namespace

void XMLParser::Initialize() {}

TXMLId TXMLParser::KeyWord(std::string_view Identifier) {
  const uint8_t id = LookUp(Identifier.data(), Identifier.size());
  if (id == NoXMLId) UnknownIdentifier(Identifier);
  return static_cast<TXMLId>(id);
}

TXMLId TXMLParser::KeyWord(std::u16string_view Identifier) {
  // A name beyond ASCII matches no tag text.
  std::string bytes(Identifier.size(), '\0');
  for (std::size_t i = 0; i < Identifier.size(); ++i)
    bytes[i] = Identifier[i] < 0x80 ? static_cast<char>(Identifier[i]) : '\x80';
  const uint8_t id = LookUp(bytes.data(), bytes.size());
  if (id == NoXMLId) UnknownIdentifier(Identifier);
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
  const char* p = FText + FState.FNextIdx;
  int32_t line = FState.FLineNr;
  auto index = [this](const char* q) { return static_cast<int32_t>(q - FText); };
  for (;;) {
    switch (*p) {
      case ' ':
        // The indentation of a line: blanks eight at a time while the text
        // holds eight more bytes.
        while (FEnd - p >= 8) {
          const uint64_t others = Load<uint64_t>(p) ^ Bytes8(' ');
          if (others != 0) {
            p += FirstNonZeroByte(others);
            break;
          }
          p += 8;
        }
        while (*p == ' ') ++p;
        continue;
      case '\t':
      case '\r':
        ++p;
        continue;
      case '\n':
        ++p;
        ++line;
        continue;
      case '/':
        if (p[1] != '/') break;
        while (*p != '\n' && *p != 0) ++p;
        continue;
      case '(': {
        if (p[1] != '*') break;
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
        continue;
      }
      case '<':
        FState.FTokenIdx = index(p);
        if (p[1] == '!' || p[1] == '?') {
          // Markup up to and including its first greater-than sign.
          FState.FToken = xtComment;
          for (++p; *p != 0;) {
            const char c = *p++;
            if (c == '\n') ++line;
            if (c == '>') break;
          }
          continue;
        }
        FState.FLineNr = line;
        ReadTag(p + 1);
        return;
      default:
        break;
    }
    FState.FNextIdx = index(p);
    FState.FLineNr = line;
    FState.FToken = *p == 0 ? xtEndOfBuffer : xtUnknown;
    return;
  }
}

void TXMLParser::ReadTag(const char* p) {
  TXMLParserState& s = FState;
  auto index = [this](const char* q) { return static_cast<int32_t>(q - FText); };
  s.FToken = xtUnknown;
  s.FHasAttribute = false;
  s.FFullElement = false;
  const bool stop = *p == '/';
  if (stop) ++p;
  if (!IsNameStart(*p)) {
    s.FNextIdx = index(p);
    return;
  }
  s.FTokenIdx = index(p);
  const char* name = p;
  p = ScanName(p);
  s.FTagIdentifier = {name, static_cast<std::size_t>(p - name)};
  s.FTagId = LookUp(name, s.FTagIdentifier.size());
  p = SkipWhiteInTag(p, s.FLineNr);
  if (*p == '>') {
    s.FNextIdx = index(p + 1);
    s.FToken = stop ? xtStopTag : xtStartTag;
    return;
  }
  if (IsNameStart(*p)) {
    s.FTokenIdx = index(p);
    const char* attribute = p;
    p = ScanName(p);
    s.FAttribIdentifier = {attribute, static_cast<std::size_t>(p - attribute)};
    s.FNextIdx = index(p);
    // Most tags carry the attribute of the tag before.
    if (!SameName(attribute, s.FAttribIdentifier.size(), s.FAttributeId))
      s.FAttributeId = KeyWord(s.FAttribIdentifier);
    s.FHasAttribute = true;
    p = SkipWhiteInTag(p, s.FLineNr);
    if (*p != '=') {
      s.FNextIdx = index(p);
      return;
    }
    p = SkipWhiteInTag(p + 1, s.FLineNr);
    s.FAttribValue = {};
    if (*p != '"') {
      s.FNextIdx = index(p);
      RaiseLexError("Double-quote expected");
    }
    s.FTokenIdx = index(p);
    const char* value = ++p;
    // Up to the closing quote or the NUL, eight bytes at a time while the
    // text holds eight more.
    while (FEnd - p >= 8) {
      const uint64_t v = Load<uint64_t>(p);
      const uint64_t stops = ZeroBytes(v) | ZeroBytes(v ^ Bytes8('"'));
      if (stops != 0) {
        p += FirstNonZeroByte(stops);
        break;
      }
      p += 8;
    }
    while (*p != '"' && *p != 0) ++p;
    s.FAttribValue = {value, static_cast<std::size_t>(p - value)};
    if (*p == '"') ++p;
    p = SkipWhiteInTag(p, s.FLineNr);
  }
  if (*p == '/') {
    s.FFullElement = true;
    ++p;
  }
  if (*p == '>') {
    ++p;
    s.FToken = stop ? xtStopTag : xtStartTag;
  }
  s.FNextIdx = index(p);
}

void TXMLParser::UnknownTag() const {
  UnknownIdentifier(FState.FTagIdentifier);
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
