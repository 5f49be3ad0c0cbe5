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
#include "support/Format.h"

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
  static std::unique_ptr<Self> Create(TXMLId XMLId);
  static std::unique_ptr<Self> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr);
  static std::unique_ptr<Self> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser);
  void ToPdu(TPduWrapper& Pdu) override;
  void ToXML(TScriptStream& Stream) override;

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
