#include "xml/XMLParser.h"

#include <stdexcept>

#include "xml/Format.h"
#include "xml/Misc2.h"

namespace {

constexpr char16_t FoldCase(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? c + 32 : c;
}

template <class Char>
constexpr uint32_t NameHash(const Char* s, std::size_t n) {
  uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < n; ++i) {
    h ^= FoldCase(static_cast<char16_t>(s[i]));
    h *= 16777619u;
  }
  return h;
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
    const char* name = XMLIdToStr[id];
    const std::size_t n = std::char_traits<char>::length(name);
    std::size_t h = NameHash(name, n) % KeySlots;
    while (t.Slot[h] != NoKey) h = (h + 1) % KeySlots;
    t.Slot[h] = static_cast<uint8_t>(id);
  }
  return t;
}

constexpr TKeywordTable Keywords = BuildKeywords();

bool SameName(std::u16string_view a, const char* b) {
  for (char16_t c : a) {
    if (*b == 0 || FoldCase(c) != FoldCase(static_cast<char16_t>(*b))) return false;
    ++b;
  }
  return *b == 0;
}

// Names read by the reader are ASCII; anything else shows as '?'.
std::string NameText(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char16_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

bool IsLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool IsNameStart(char16_t c) {
  return IsLetter(c) || c == u'_';
}
bool IsNameChar(char16_t c) {
  return IsNameStart(c) || (c >= u'0' && c <= u'9');
}

}  // namespace

void XMLParser::Initialize() {}

TXMLId TXMLParser::KeyWord(std::u16string_view Identifier) {
  std::size_t h = NameHash(Identifier.data(), Identifier.size()) % KeySlots;
  for (;;) {
    const uint8_t id = Keywords.Slot[h];
    if (id == NoKey) break;
    if (SameName(Identifier, XMLIdToStr[id])) return static_cast<TXMLId>(id);
    h = (h + 1) % KeySlots;
  }
  RaiseLexError(Format("'%s' unknown identifier", NameText(Identifier).c_str()));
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
    if (c == u' ' || c == u'\t' || c == u'\r') {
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

void TXMLParser::SkipWhiteInTag() {
  for (;;) {
    const char16_t c = Current();
    if (c == u'\n') {
      IncLineNr();
    } else if (c != u' ' && c != u'\t' && c != u'\r') {
      return;
    }
    Advance();
  }
}

std::u16string_view TXMLParser::ReadName() {
  const int32_t start = FState.FNextIdx;
  while (IsNameChar(Current())) Advance();
  return {FText + start, static_cast<std::size_t>(FState.FNextIdx - start)};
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

void TXMLParser::ReadTag() {
  TXMLParserState& s = FState;
  s.FToken = xtUnknown;
  s.FHasAttribute = false;
  s.FFullElement = false;
  bool stop = false;
  if (Current() == u'/') {
    stop = true;
    Advance();
  }
  if (!IsNameStart(Current())) return;
  s.FTokenIdx = s.FNextIdx;
  s.FTagIdentifier = ReadName();
  SkipWhiteInTag();
  if (Current() == u'>') {
    Advance();
    s.FToken = stop ? xtStopTag : xtStartTag;
    return;
  }
  if (IsNameStart(Current())) {
    s.FTokenIdx = s.FNextIdx;
    s.FAttribIdentifier = ReadName();
    s.FAttributeId = KeyWord(s.FAttribIdentifier);
    s.FHasAttribute = true;
    SkipWhiteInTag();
    if (Current() != u'=') return;
    Advance();
    SkipWhiteInTag();
    s.FAttribValue = {};
    if (Current() != u'"') RaiseLexError("Double-quote expected");
    s.FTokenIdx = s.FNextIdx;
    Advance();
    const int32_t start = s.FNextIdx;
    while (Current() != u'"' && Current() != 0) Advance();
    s.FAttribValue = {FText + start, static_cast<std::size_t>(s.FNextIdx - start)};
    if (Current() == u'"') Advance();
    SkipWhiteInTag();
  }
  if (Current() == u'/') {
    s.FFullElement = true;
    Advance();
  }
  if (Current() == u'>') {
    Advance();
    s.FToken = stop ? xtStopTag : xtStartTag;
  }
}

void TXMLParser::Next() {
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
  return KeyWord(FState.FTagIdentifier);
}

bool TXMLParser::IsStartTag(TXMLId K) const {
  return FState.FToken == xtStartTag && KeyWord(FState.FTagIdentifier) == K;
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
  if (FState.FToken != xtStopTag || KeyWord(FState.FTagIdentifier) != K)
    RaiseLexError(Format("Stop tag \"%s\" expected", XMLIdToStr[K]));
}

void TXMLParser::XMLAssertStopTagAndNext(TXMLId K) {
  XMLAssertStopTag(K);
  Next();
}

TXMLId TXMLParser::XMLStartTag() const {
  if (FState.FToken != xtStartTag) RaiseLexError("Start tag expected");
  return KeyWord(FState.FTagIdentifier);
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
