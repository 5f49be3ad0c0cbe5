#pragma once
// TBase, the root of every element class, with the routines that several
// element classes share, and TBaseClass, the class handle.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "CommonSrc/SML/INFRA/ElementArena.h"
#include "CommonSrc/SML/INFRA/PduWrapper.h"
#include "CommonSrc/SML/INFRA/ScriptStream.h"
#include "CommonSrc/SML/INFRA/StringWrapper.h"
#include "xml/XMLParser.h"

class TBase;
class TChoice;

// Each tag text in a slot that TScriptStream::PutPadded copies whole, its
// length in the slot's last byte.
struct TTagSlot {
  char Text[TScriptStream::PutSlack];
  std::size_t Length() const { return static_cast<uint8_t>(Text[sizeof Text - 1]); }
};
inline constexpr auto TagSlots = [] {
  std::array<TTagSlot, XMLIdCount> slots{};
  for (int id = 0; id < XMLIdCount; ++id) {
    const std::string_view text = XMLIdText[id];
    if (text.size() >= sizeof slots[id].Text) throw "a tag text longer than its slot";
    text.copy(slots[id].Text, text.size());
    slots[id].Text[sizeof slots[id].Text - 1] = static_cast<char>(text.size());
  }
  return slots;
}();
// The longest tag text.
inline constexpr std::size_t MaxTagLength = TScriptStream::PutSlack - 1;

// The class handle: an element class's name and its three creating operations.
struct TBaseClass {
  const char* Name;
  std::unique_ptr<TBase> (*Create)(TXMLId);
  std::unique_ptr<TBase> (*CreateFromPduStr)(TXMLId, TStringWrapper&);
  std::unique_ptr<TBase> (*CreateFromXml)(TXMLId, TXMLParser&);
  bool IsChoice;                             // the class derives from TChoice
  bool (*IsInstance)(const TBase& Element);  // Element is of the class or derived from it
};

// The one handle of each element class.
template <class T>
inline constexpr TBaseClass ClassOf{
    T::Name,
    [](TXMLId Id) -> std::unique_ptr<TBase> { return T::Create(Id); },
    [](TXMLId Id, TStringWrapper& PDUStr) -> std::unique_ptr<TBase> {
      return T::CreateFromPduStr(Id, PDUStr);
    },
    [](TXMLId Id, TXMLParser& XMLParser) -> std::unique_ptr<TBase> {
      return T::CreateFromXml(Id, XMLParser);
    },
    T::IsChoice,
    [](const TBase& Element) { return dynamic_cast<const T*>(&Element) != nullptr; }};

// Every element object is made here, so that the allocation strategy of the
// element tree lives in one place: an element read from a reader takes its
// memory from the reader's arena, any other from the heap.
template <class T>
std::unique_ptr<T> NewElement(TXMLId XMLId, TElementArena* Arena = nullptr) {
  return std::unique_ptr<T>(new (Arena) T(XMLId));
}

class TBase {
 public:
  explicit TBase(TXMLId Id) : XMLId(Id) {}
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;
  virtual ~TBase() = default;
  // Element objects take their memory from an element arena or the heap.
  [[gnu::always_inline]] static void* operator new(std::size_t Size, TElementArena* Arena) {
    return TElementArena::Allocate(Arena, Size);
  }
  static void operator delete(void* Object, TElementArena*) noexcept {
    TElementArena::Release(Object);
  }
  [[gnu::always_inline]] static void operator delete(void* Object) noexcept {
    TElementArena::Release(Object);
  }

  static constexpr bool IsChoice = false;
  // The exact class name, as the failure texts show it.
  virtual const char* ClassName() const = 0;
  virtual TChoice* AsChoice() { return nullptr; }
  virtual void ToPdu(TPduWrapper& Pdu) = 0;
  virtual void ToXML(TScriptStream& Stream) = 0;

  // The list header of a structure.
  void EncodeSMLSequence(TPduWrapper& Pdu, int32_t SeqElemQty) const;
  void ExpectSMLSequence(TStringWrapper& PDUStr, int32_t SeqElemQty) const {
    // The common header, one byte, is taken here; any other is checked whole.
    if (SeqElemQty > 15 || !PDUStr.SkipByte(static_cast<uint8_t>(0x70 + SeqElemQty)))
      ExpectLongerSMLSequence(PDUStr, SeqElemQty);
  }
  void ExpectTLField(TStringWrapper& PDUStr, uint8_t TLField) const;

  // SML integers; written in their shortest form.
  int64_t GetTaggedNumericValueFromPdu(bool Signed, TStringWrapper& PDUStr) const {
    return Signed ? TaggedNumericValueFromPdu<true>(PDUStr)
                  : TaggedNumericValueFromPdu<false>(PDUStr);
  }
  // The same with the signedness known when it is compiled, for the hot
  // paths of the integer types and the choices' tags.
  template <bool Signed>
  int64_t TaggedNumericValueFromPdu(TStringWrapper& PDUStr) const {
    const uint8_t b = PDUStr.NextByte();
    const unsigned length = b & 0x0F;
    if ((b & 0xF0) != (Signed ? 0x50 : 0x60) || length < 2 || length > 9)
      IllegalNumericTLField(PDUStr);
    // The value bytes, first the highest, brought down with their sign: what
    // ValueFromByteStr gives for them.
    const uint64_t high = PDUStr.NextHighBytes(static_cast<int>(length - 1));
    const unsigned shift = 64 - 8 * (length - 1);
    return Signed ? static_cast<int64_t>(high) >> shift : static_cast<int64_t>(high >> shift);
  }
  int64_t ValueFromByteStr(bool Signed, std::string_view s) const;
  static void PutTaggedNumericValueToPdu(bool Signed, int64_t Value, TPduWrapper& Pdu);
  static void PutTaggedNumericValueToPduFixed(bool Signed, int64_t Value, TPduWrapper& Pdu,
                                              int32_t ByteSize);

  // An optional field in XML: bare, inside an Optional element, or absent.
  static std::unique_ptr<TBase> OptionalElement(TXMLId XMLId, TXMLParser& XMLParser,
                                                const TBaseClass& ElementClass);
  static void OptionalToXml(TScriptStream& Stream, TBase* Element);
  // The line <Tag Attr="Value" />.
  static void EmitTagAttrLine(TScriptStream& Stream, TXMLId Tag, TXMLId Attr,
                              std::string_view Value);
  // The lines <Tag> and </Tag>.
  static void OpenTagLine(TScriptStream& Stream, TXMLId Tag) {
    char* p = Stream.BeginLine(MaxTagLength + 3);
    *p = '<';
    p = PutTag(p + 1, Tag);
    Stream.EndLine(TScriptStream::Put(p, ">\r\n"));
  }
  static void CloseTagLine(TScriptStream& Stream, TXMLId Tag) {
    char* p = TScriptStream::Put(Stream.BeginLine(MaxTagLength + 4), "</");
    p = PutTag(p, Tag);
    Stream.EndLine(TScriptStream::Put(p, ">\r\n"));
  }
  // The tag text of Tag at p, for a line begun with BeginLine.
  static char* PutTag(char* p, TXMLId Tag) {
    return TScriptStream::PutPadded(p, TagSlots[Tag].Text, TagSlots[Tag].Length());
  }

  std::string_view ObjectStrFromXml(TXMLParser& XMLParser) const;
  [[noreturn]] void IllegalNumericTLField(TStringWrapper& PDUStr) const;
  void ExpectLongerSMLSequence(TStringWrapper& PDUStr, int32_t SeqElemQty) const;
  static std::string CompactByteStr(bool Signed, int64_t Value);
  static std::string PackBERBitString(std::u16string_view Src, int32_t ExpectedBits);
  static void EncodeBitStringByteStr(std::u16string_view Src, std::string& PduStr, bool WithTag,
                                     int32_t ExpectedBits);
  static void EncodeGraphicByteStr(std::string_view Src, std::string& PduStr, bool WithTag);

  TXMLId XMLId;
  std::string StrForValue;
  bool Optional = false;
};

// The common part of every element class: its name and its creating
// operations' allocation.
template <class Self, class Base>
class TElement : public Base {
 public:
  using Base::Base;
  const char* ClassName() const override { return Self::Name; }
  static std::unique_ptr<Self> Create(TXMLId XMLId) { return NewElement<Self>(XMLId); }
};

// A value element, read by its base's LoadFromPdu and LoadFromXml from one
// PDU field or one XML line.
template <class Self, class Base>
class TValueElement : public TElement<Self, Base> {
 public:
  using TElement<Self, Base>::TElement;
  static std::unique_ptr<Self> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
    auto element = NewElement<Self>(XMLId, PDUStr.Arena);
    element->LoadFromPdu(PDUStr);
    return element;
  }
  static std::unique_ptr<Self> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
    auto element = NewElement<Self>(XMLId, XMLParser.Arena);
    XMLParser.XMLAssertStartTag(XMLId);
    element->LoadFromXml(XMLParser);
    XMLParser.Next();
    return element;
  }
};
