#pragma once
// The SML boolean: the TL byte 0x42 and one byte, kept exactly as read.
#include <cstdint>

#include "CommonSrc/SML/INFRA/Base.h"

class T_Boolean final : public TElement<T_Boolean, TBase> {
 public:
  using TElement::TElement;
  static constexpr const char* Name = "T_Boolean";
  static std::unique_ptr<T_Boolean> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr);
  static std::unique_ptr<T_Boolean> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser);
  void ToPdu(TPduWrapper& Pdu) override;
  void ToXML(TScriptStream& Stream) override;

  uint8_t Value = 0;
};
