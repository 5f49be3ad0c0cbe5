/*
 * Handles an element without content: a single 0x00 byte in the PDU, an empty tag in XML.
 */
#include "sml_types/_Null.h"

std::unique_ptr<T_Null> T_Null::CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
  auto element = NewElement<T_Null>(XMLId, PDUStr.Arena);
  PDUStr.ExpectByte(0x00);
  return element;
}

std::unique_ptr<T_Null> T_Null::CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
  auto element = NewElement<T_Null>(XMLId, XMLParser.Arena);
  XMLParser.XMLAssertStartTag(XMLId);
  XMLParser.Next();
  return element;
}

void T_Null::ToPdu(TPduWrapper& Pdu) {
  Pdu.AppendByte(0x00);
}

void T_Null::ToXML(TScriptStream& Stream) {
  // The 6 covers the opening bracket and the five characters of the ending, CR LF included.
  char* p = Stream.BeginLine(MaxTagLength + 6);
  *p = '<';
  Stream.EndLine(TScriptStream::Put(PutTag(p + 1, XMLId), " />\r\n"));
}
