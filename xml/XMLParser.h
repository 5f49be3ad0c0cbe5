#pragma once
// The XML vocabulary (TXMLId, XMLIdToStr) and the pull reader TXMLParser of
// the library's XML dialect.
#include <cstdint>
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
  std::u16string_view FTagIdentifier;
  std::u16string_view FAttribIdentifier;
  TXMLId FAttributeId = xmlNull;
  std::u16string_view FAttribValue;
  bool FHasAttribute = false;
  bool FFullElement = false;
};

class TXMLParser {
 public:
  // Names are compared without regard to ASCII case; unknown names raise
  // "'%s' unknown identifier".
  static TXMLId KeyWord(std::u16string_view Identifier);
  // The 199 tag texts in member order.
  static std::vector<std::string> XMLIdentifiers();
  [[noreturn]] static void RaiseLexError(const std::string& s);

  // The text must end with a NUL code unit and outlive the reader; it is
  // read in place. Reads the first token.
  void SetText(const char16_t* Value);
  const char16_t* Text() const { return FText; }
  void Next();

  TXMLId Tag() const;
  bool IsStartTag(TXMLId K) const;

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
    FTagIdKnown = false;
  }

  std::u16string CurrentLine() const;
  int32_t GetTokenIndexInLine() const;

  // Checks on the current token.
  void XMLAssertStartTag(TXMLId K) const;
  void XMLAssertStartTagAndNext(TXMLId K);
  void XMLAssertStopTag(TXMLId K) const;
  void XMLAssertStopTagAndNext(TXMLId K);
  TXMLId XMLStartTag() const;
  std::u16string_view XMLGetAttributeValue(TXMLId Attribute) const;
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
  char16_t Current() const { return FText[FState.FNextIdx]; }
  void Advance() { ++FState.FNextIdx; }
  void IncLineNr() { ++FState.FLineNr; }
  void SkipBetweenTokens();
  void ReadTag();
  void SkipMarkup();
  // Whether the current tag's name is K's; raises for a name outside the
  // vocabulary.
  bool IsTag(TXMLId K) const;

  const char16_t* FText = u"";
  TXMLParserState FState;
  // The member of the current tag's name, once a check has looked it up:
  // most tags are checked several times. Only a name that was found is kept,
  // so an unknown name raises on every lookup.
  mutable TXMLId FTagId = xmlNull;
  mutable bool FTagIdKnown = false;
};
