#pragma once
// The XML vocabulary (TXMLId, XMLIdToStr) and the pull reader TXMLParser of
// the library's XML dialect.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/XMLIdList.h"

class TElementArena;

enum TXMLId : uint8_t {
#define LORTEX_XML_MEMBER(name) xml##name,
  LORTEX_XML_IDS(LORTEX_XML_MEMBER)
#undef LORTEX_XML_MEMBER
};

inline constexpr int XMLIdCount = 199;
static_assert(xmlLed + 1 == XMLIdCount);

// The tag text of each member: its name less the leading "xml".
inline constexpr const char* XMLIdToStr[XMLIdCount] = {
#define LORTEX_XML_TEXT(name) #name,
    LORTEX_XML_IDS(LORTEX_XML_TEXT)
#undef LORTEX_XML_TEXT
};

// The same texts with their lengths, for the XML writer.
inline constexpr std::string_view XMLIdText[XMLIdCount] = {
#define LORTEX_XML_VIEW(name) std::string_view(#name),
    LORTEX_XML_IDS(LORTEX_XML_VIEW)
#undef LORTEX_XML_VIEW
};

namespace XMLParser {
// Load hook of this source. The tag-text table and the keyword table are
// constant data, so there is nothing left to fill at load time.
void Initialize();
}  // namespace XMLParser

enum TXMLToken : uint8_t { xtUnknown, xtStartTag, xtStopTag, xtEndOfBuffer, xtComment };

// The reader's whole position and current token. The identifiers and the
// attribute value are views into the reader's text.
struct TXMLParserState {
  TXMLToken FToken = xtUnknown;
  int32_t FNextIdx = 0;
  int32_t FLineNr = 0;
  int32_t FTokenIdx = 0;
  int32_t FTokenLen = 0;
  std::string_view FTagIdentifier;
  std::string_view FAttribIdentifier;
  TXMLId FAttributeId = xmlNull;
  std::string_view FAttribValue;
  bool FHasAttribute = false;
  bool FFullElement = false;
};

// The reader walks 8-bit text, one byte a character. Every decision it makes
// rests on ASCII characters alone (names, blanks, markup, digits), so the
// host's text in a code page of one byte a character is read in place, and
// UTF-16 text is read through an image of one byte a code unit, in which
// each code unit beyond ASCII stands as the byte 0x80; its indices are those
// of the UTF-16 text.
class TXMLParser {
 public:
  // Names are compared without regard to ASCII case; unknown names raise
  // "'%s' unknown identifier".
  static TXMLId KeyWord(std::string_view Identifier);
  static TXMLId KeyWord(std::u16string_view Identifier);
  // The 199 tag texts in member order.
  static std::vector<std::string> XMLIdentifiers();
  [[noreturn]] static void RaiseLexError(const std::string& s);

  // 8-bit text of Length bytes with a NUL behind them, read in place; it
  // must outlive the reader. The reader stops at its first NUL. Reads the
  // first token.
  void SetText(const char* Value, std::size_t Length);
  void SetText(const char* Value);
  // UTF-16 text ending with a NUL code unit; it must outlive the reader,
  // which reads an image of it.
  void SetText(const char16_t* Value);
  // The text the reader walks: the 8-bit text, or the image of UTF-16 text.
  const char* Text() const { return FText; }
  // The UTF-16 text, when the reader was given one; null otherwise.
  const char16_t* WideText() const { return FWide; }
  // The UTF-16 code units of a part of the text (a view into Text(), as the
  // attribute value is), when the reader was given UTF-16 text.
  std::u16string_view WideOf(std::string_view Part) const {
    return {FWide + (Part.data() - FText), Part.size()};
  }
  void Next();

  [[gnu::always_inline]] TXMLId Tag() const {
    if (FTagId >= NotLookedUp) LookUpTag();
    return static_cast<TXMLId>(FTagId);
  }
  [[gnu::always_inline]] bool IsStartTag(TXMLId K) const {
    return FState.FToken == xtStartTag && IsTag(K);
  }

  TXMLToken Token() const { return FState.FToken; }
  int32_t LineNr() const { return FState.FLineNr; }
  int32_t NextIdx() const { return FState.FNextIdx; }
  TXMLId AttributeId() const { return FState.FAttributeId; }
  bool HasAttribute() const { return FState.FHasAttribute; }
  bool FullElement() const { return FState.FFullElement; }
  int32_t IndexInLine() const { return GetTokenIndexInLine(); }
  const TXMLParserState& State() const { return FState; }
  void SetState(const TXMLParserState& Value) {
    FState = Value;
    FTagId = NotLookedUp;
  }

  // The current line's code units; 8-bit text gives its bytes, one code
  // unit each.
  std::u16string CurrentLine() const;
  int32_t GetTokenIndexInLine() const;

  // Checks on the current token.
  [[gnu::always_inline]] void XMLAssertStartTag(TXMLId K) const {
    if (!IsStartTag(K)) StartTagExpected(K);
  }
  void XMLAssertStartTagAndNext(TXMLId K) {
    XMLAssertStartTag(K);
    Next();
  }
  [[gnu::always_inline]] void XMLAssertStopTag(TXMLId K) const {
    if (FState.FToken != xtStopTag || !IsTag(K)) StopTagExpected(K);
  }
  void XMLAssertStopTagAndNext(TXMLId K) {
    XMLAssertStopTag(K);
    Next();
  }
  TXMLId XMLStartTag() const;
  std::string_view XMLGetAttributeValue(TXMLId Attribute) const {
    if (!HasAttributeOf(Attribute)) AttributeExpected(Attribute);
    return FState.FAttribValue;
  }
  int64_t XMLGetNumericAttributeValue(TXMLId Attribute) const;
  [[noreturn]] void UnexpectedKeyword(TXMLId k) const;
  [[noreturn]] void NotImplemented(const std::string& s) const;
  void IllegalAttributeValue(const std::string& s) const;

  // How many composite elements are being read at the moment; kept by
  // TNestingGuard, and not part of the saved state.
  int32_t NestingDepth = 0;
  // Where the elements read through this reader take their memory; the heap
  // when null. Not part of the saved state either.
  TElementArena* Arena = nullptr;

 private:
  bool HasAttributeOf(TXMLId Attribute) const {
    return FState.FToken == xtStartTag && FState.FHasAttribute && FState.FAttributeId == Attribute;
  }
  // Whether the current tag's name is K's; raises for a name outside the
  // vocabulary. A name written as K's text needs no lookup, since no other
  // text equals it; most tags are checked against the member they have.
  [[gnu::always_inline]] bool IsTag(TXMLId K) const {
    if (FTagId == NotLookedUp && FState.FTagIdentifier.size() == XMLIdText[K].size() && NameIs(K))
      FTagId = K;
    return Tag() == K;
  }
  bool NameIs(TXMLId K) const;
  // Looks the current tag's name up; raises for a name outside the vocabulary.
  void LookUpTag() const;
  [[noreturn]] static void StartTagExpected(TXMLId K);
  [[noreturn]] static void StopTagExpected(TXMLId K);
  [[noreturn]] static void AttributeExpected(TXMLId Attribute);
  [[noreturn]] static void NumericAttributeExpected(TXMLId Attribute);
  // Sets the text the reader walks and reads the first token.
  void Start(const char* Value, std::size_t Length);

  const char* FText = "";
  // The NUL behind the text: no word of eight bytes is read beyond it.
  const char* FEnd = FText;
  const char16_t* FWide = nullptr;
  std::unique_ptr<char[]> FImage;
  TXMLParserState FState;
  // The member of the current tag's name once a check has looked it up, or
  // NoMember when the vocabulary lacks it, which then raises on every lookup.
  static constexpr uint8_t NotLookedUp = 0xFE;
  static constexpr uint8_t NoMember = 0xFF;
  mutable uint8_t FTagId = NotLookedUp;
};
