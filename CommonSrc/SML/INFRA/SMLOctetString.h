#pragma once
// The generic element of the SML octet string.
#include <string>

#include "CommonSrc/SML/INFRA/Base.h"

class TSMLOctetString : public TBase {
 public:
  using TBase::TBase;
  // The largest value the PDU writer encodes.
  static constexpr std::size_t MaxPduLength = 4092;

  void LoadFromPdu(TStringWrapper& PDUStr);
  // From the Value attribute of the current start tag; the reader stays on it.
  void LoadFromXml(TXMLParser& XMLParser);
  void ToPdu(TPduWrapper& Pdu) override;
  void ToXML(TScriptStream& Stream) override;

  std::string Value;
};

// An octet-string type: its name and creating operations.
template <class Self>
class TOctetStringType : public TElement<Self, TSMLOctetString> {
 public:
  using TElement<Self, TSMLOctetString>::TElement;
  static std::unique_ptr<Self> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
    auto element = NewElement<Self>(XMLId);
    element->LoadFromPdu(PDUStr);
    return element;
  }
  static std::unique_ptr<Self> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
    auto element = NewElement<Self>(XMLId);
    XMLParser.XMLAssertStartTag(XMLId);
    element->LoadFromXml(XMLParser);
    XMLParser.Next();
    return element;
  }
};
