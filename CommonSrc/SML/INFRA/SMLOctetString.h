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

// An octet-string type, named by its class.
template <class Self>
class TOctetStringType : public TValueElement<Self, TSMLOctetString> {
 public:
  using TValueElement<Self, TSMLOctetString>::TValueElement;
};
