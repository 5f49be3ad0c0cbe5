#pragma once
// The generic SML list of elements of one class.
#include <memory>
#include <vector>

#include "CommonSrc/SML/INFRA/Base.h"
#include "CommonSrc/SML/INFRA/Nesting.h"

class TSMLSequenceOf : public TBase {
 public:
  using TBase::TBase;
  // The largest number of elements the PDU writer encodes.
  static constexpr std::size_t MaxPduCount = 65535;

  void LoadFromPduElementsOfType(TStringWrapper& PDUStr, TXMLId ElemXMLId,
                                 const TBaseClass& ElementClass);
  void LoadFromXmlElementsOfTag(TXMLParser& XMLParser, TXMLId ElemXMLId,
                                const TBaseClass& ElementClass);
  void SaveToXml(TScriptStream& Stream);
  void ToPdu(TPduWrapper& Pdu) override;
  void ToXML(TScriptStream& Stream) override { SaveToXml(Stream); }

  std::vector<std::unique_ptr<TBase>> Elements;
  bool ForceAnyQty = false;
};

// A list type: the generic list bound to an element class and element tag.
template <class Self, class Element, TXMLId ElemXMLId>
class TSMLListType : public TElement<Self, TSMLSequenceOf> {
 public:
  using TElement<Self, TSMLSequenceOf>::TElement;
  static std::unique_ptr<Self> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
    TNewComposite<Self> list(XMLId, PDUStr);
    list->LoadFromPduElementsOfType(PDUStr, ElemXMLId, ClassOf<Element>);
    return list.Take();
  }
  static std::unique_ptr<Self> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
    TNewComposite<Self> list(XMLId, XMLParser);
    list->LoadFromXmlElementsOfTag(XMLParser, ElemXMLId, ClassOf<Element>);
    return list.Take();
  }
  Element& operator[](std::size_t i) const { return static_cast<Element&>(*this->Elements[i]); }
};
