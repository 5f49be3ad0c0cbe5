/*
 * Declares an element whose presence is its whole content, which is why it has no value member and
 * overrides just the reading and writing.
 */
#pragma once
// The end-of-message marker: the single byte 0x00.
#include "CommonSrc/SML/INFRA/Base.h"

class T_Null final : public TElement<T_Null, TBase> {
 public:
  using TElement::TElement;
  static constexpr const char* Name = "T_Null";
  static std::unique_ptr<T_Null> CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr);
  static std::unique_ptr<T_Null> CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser);
  void ToPdu(TPduWrapper& Pdu) override;
  void ToXML(TScriptStream& Stream) override;
};
