#pragma once
// The structure rule: an SML list of a fixed number of typed fields, each
// present, or absent when optional (the byte 0x01 in the PDU). A structure
// class declares its fields and their table, `Fields`, and derives from
// TStructure<Self>, which reads, writes and creates it from that table.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "CommonSrc/SML/INFRA/Base.h"
#include "CommonSrc/SML/INFRA/Nesting.h"
#include "xml/Format.h"

template <class S, class F>
struct TField {
  using Class = F;
  std::unique_ptr<F> S::*Member;
  TXMLId Id;
  bool IsOptional;
};

template <class S, class F>
constexpr TField<S, F> Field(std::unique_ptr<F> S::*Member, TXMLId Id) {
  return {Member, Id, false};
}

template <class S, class F>
constexpr TField<S, F> OptionalField(std::unique_ptr<F> S::*Member, TXMLId Id) {
  return {Member, Id, true};
}

template <class Self>
class TStructure : public TElement<Self, TBase> {
 public:
  using TElement<Self, TBase>::TElement;

  static constexpr int32_t FieldCount() {
    return static_cast<int32_t>(std::tuple_size_v<decltype(Self::Fields)>);
  }

  // The default object: a default element for each mandatory field.
  static std::unique_ptr<Self> Create(TXMLId XMLId) {
    auto s = NewElement<Self>(XMLId);
    ForEachField([&](const auto& f) {
      using F = typename std::remove_cvref_t<decltype(f)>::Class;
      if (!f.IsOptional) (*s).*f.Member = F::Create(f.Id);
    });
    return s;
  }

  static std::unique_ptr<Self> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
    TNestingGuard guard(PDUStr, Self::Name);
    auto s = NewElement<Self>(XMLId, PDUStr.Arena);
    s->ExpectSMLSequence(PDUStr, FieldCount());
    ForEachField([&](const auto& f) {
      using F = typename std::remove_cvref_t<decltype(f)>::Class;
      if (f.IsOptional && PDUStr.Inspect() == 0x01) {
        PDUStr.NextByte();
        return;
      }
      (*s).*f.Member = F::CreateFromPduStr(f.Id, PDUStr);
    });
    return s;
  }

  static std::unique_ptr<Self> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
    TNestingGuard guard(XMLParser, Self::Name);
    auto s = NewElement<Self>(XMLId, XMLParser.Arena);
    XMLParser.XMLAssertStartTagAndNext(XMLId);
    ForEachField([&](const auto& f) {
      using F = typename std::remove_cvref_t<decltype(f)>::Class;
      if (f.IsOptional) {
        auto element = TBase::OptionalElement(f.Id, XMLParser, ClassOf<F>());
        (*s).*f.Member = std::unique_ptr<F>(static_cast<F*>(element.release()));
      } else {
        (*s).*f.Member = F::CreateFromXml(f.Id, XMLParser);
      }
    });
    XMLParser.XMLAssertStopTagAndNext(XMLId);
    return s;
  }

  void ToPdu(TPduWrapper& Pdu) override {
    this->EncodeSMLSequence(Pdu, FieldCount());
    ForEachField([&](const auto& f) {
      if (auto& field = Me().*f.Member)
        field->ToPdu(Pdu);
      else if (f.IsOptional)
        Pdu.AppendByte(0x01);
      else
        MissingField(f.Id);
    });
  }

  void ToXML(TScriptStream& Stream) override {
    TBase::OpenTagLine(Stream, this->XMLId);
    ++Stream.Indent;
    ForEachField([&](const auto& f) {
      // A field's class is known here, so that its writer is called directly
      // unless it stands in an Optional element.
      if (auto& field = Me().*f.Member)
        f.IsOptional && field->Optional ? TBase::OptionalToXml(Stream, field.get())
                                        : field->ToXML(Stream);
      else if (!f.IsOptional)
        MissingField(f.Id);
    });
    --Stream.Indent;
    TBase::CloseTagLine(Stream, this->XMLId);
  }

 private:
  template <class Visit>
  static void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... f) { (visit(f), ...); }, Self::Fields);
  }
  Self& Me() { return static_cast<Self&>(*this); }
  // Only a default object can lack a mandatory field; it cannot be written.
  [[noreturn]] static void MissingField(TXMLId Id) {
    throw std::runtime_error(
        Format("\"%s\" : mandatory field %s missing", Self::Name, XMLIdToStr[Id]));
  }
};
