#pragma once
// The generic choice: the tag of the chosen alternative and the alternative,
// which the choice owns; and the rules that the choice types share, driven
// by each type's table of alternatives, `Alternatives`.
#include <cstdint>
#include <memory>

#include "CommonSrc/SML/INFRA/Base.h"
#include "CommonSrc/SML/INFRA/Nesting.h"

class TChoice : public TBase {
 public:
  using TBase::TBase;
  static constexpr bool IsChoice = true;
  TChoice* AsChoice() override { return this; }

  int32_t Tag = 0;
  std::unique_ptr<TBase> Value;

 protected:
  // The alternative, which only a default object lacks; such a choice cannot be written.
  TBase& Alternative() const {
    if (!Value) NoAlternative();
    return *Value;
  }
  // The wrapping element around the alternative, unless XMLId is xmlIgnore.
  void WriteXml(TScriptStream& Stream);

 private:
  [[noreturn]] void NoAlternative() const;
};

struct TAlternative {
  int32_t Tag;
  TXMLId Id;  // names the alternative's element
  const TBaseClass* Class;
};

template <class Self>
class TChoiceType : public TElement<Self, TChoice> {
 public:
  using TElement<Self, TChoice>::TElement;

  static std::unique_ptr<Self> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
    TNewComposite<Self> c(XMLId, XMLParser);
    if (XMLId != xmlIgnore) XMLParser.XMLAssertStartTagAndNext(XMLId);
    c->ReadAlternativeFromXml(XMLParser);
    if (XMLId != xmlIgnore) XMLParser.XMLAssertStopTagAndNext(XMLId);
    return c.Take();
  }

  void ToXML(TScriptStream& Stream) override { this->WriteXml(Stream); }

  // Takes aValue when its class is one of the alternatives'; otherwise fails
  // and aValue stays the caller's.
  void SetValue(std::unique_ptr<TBase>&& aValue) {
    for (const TAlternative& a : Self::Alternatives) {
      if (aValue && a.Class->IsInstance(*aValue)) {
        this->Tag = a.Tag;
        this->Value = std::move(aValue);
        return;
      }
    }
    Fail(".CreateFromXml : illegal value type");
  }

 protected:
  static const TAlternative* Find(int32_t Tag) {
    for (const TAlternative& a : Self::Alternatives)
      if (a.Tag == Tag) return &a;
    return nullptr;
  }
  void Choose(const TAlternative& a, std::unique_ptr<TBase> v) {
    this->Tag = a.Tag;
    this->Value = std::move(v);
  }
  [[noreturn]] static void Fail(const char* What);
  [[noreturn]] static void IllegalTag(TStringWrapper& PDUStr, int32_t Tag);

 private:
  void ReadAlternativeFromXml(TXMLParser& XMLParser) {
    for (const TAlternative& a : Self::Alternatives)
      if (XMLParser.IsStartTag(a.Id)) return Choose(a, a.Class->CreateFromXml(a.Id, XMLParser));
    Fail(".CreateFromXml : illegal choice");
  }
};

// The explicit choice: in the PDU a list of two, the tag as an unsigned
// integer (its low 32 bits count) and the alternative.
template <class Self>
class TExplicitChoice : public TChoiceType<Self> {
 public:
  using TChoiceType<Self>::TChoiceType;

  static std::unique_ptr<Self> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
    TNewComposite<Self> c(XMLId, PDUStr);
    PDUStr.ExpectByte(0x72);
    const auto tag = static_cast<int32_t>(static_cast<uint32_t>(
        static_cast<uint64_t>(c->template TaggedNumericValueFromPdu<false>(PDUStr))));
    c->Tag = tag;
    const TAlternative* a = TChoiceType<Self>::Find(tag);
    if (!a) TChoiceType<Self>::IllegalTag(PDUStr, tag);
    c->Choose(*a, a->Class->CreateFromPduStr(a->Id, PDUStr));
    return c.Take();
  }

  void ToPdu(TPduWrapper& Pdu) override {
    TBase& value = this->Alternative();
    Pdu.AppendByte(0x72);
    TBase::PutTaggedNumericValueToPdu(false, this->Tag, Pdu);
    value.ToPdu(Pdu);
  }
};

// The texts of a choice begin with its class and operation name.
[[noreturn]] void RaiseChoiceError(const char* ClassName, const char* What);
[[noreturn]] void RaiseIllegalTag(TStringWrapper& PDUStr, const char* ClassName, int32_t Tag);

template <class Self>
void TChoiceType<Self>::Fail(const char* What) {
  RaiseChoiceError(Self::Name, What);
}

template <class Self>
void TChoiceType<Self>::IllegalTag(TStringWrapper& PDUStr, int32_t Tag) {
  RaiseIllegalTag(PDUStr, Self::Name, Tag);
}
