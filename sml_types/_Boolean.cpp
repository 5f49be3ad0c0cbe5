/*
 * Converts a boolean between its two PDU bytes and an XML tag with a hex attribute. The value byte
 * is not normalised, so 0x02 read from either side is written back as 0x02.
 */
#include "sml_types/_Boolean.h"

#include <stdexcept>

#include "CommonSrc/SML/INFRA/Misc.h"
#include "support/Format.h"
#include "support/Hex.h"

// ToXML spells this attribute name out in a literal; a renamed table entry stops the build here
// instead of letting reader and writer disagree.
static_assert(XMLIdText[xmlValue] == "Value");

std::unique_ptr<T_Boolean> T_Boolean::CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
  auto element = NewElement<T_Boolean>(XMLId, PDUStr.Arena);
  element->ExpectTLField(PDUStr, 0x42);
  element->Value = PDUStr.NextByte();
  return element;
}

std::unique_ptr<T_Boolean> T_Boolean::CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
  auto element = NewElement<T_Boolean>(XMLId, XMLParser.Arena);
  XMLParser.XMLAssertStartTag(XMLId);
  const std::string bytes = Misc::HexStrToByteStr(XMLParser.XMLGetAttributeValue(xmlValue));
  // Checked before bytes[0] is read: "01" is one byte and passes, "0100" is two and throws.
  if (bytes.size() != 1)
    throw std::runtime_error(Format("Illegal data size, expected %d, found %zu", 1, bytes.size()));
  element->Value = static_cast<uint8_t>(bytes[0]);
  XMLParser.Next();
  return element;
}

void T_Boolean::ToPdu(TPduWrapper& Pdu) {
  Pdu.AppendByte(0x42);
  Pdu.AppendByte(Value);
}

void T_Boolean::ToXML(TScriptStream& Stream) {
  // A non-empty StrForValue replaces the hex digits in the output.
  if (StrForValue.empty()) {
    // <Tag Value="01" />
    char* p = Stream.BeginLine(MaxTagLength + 16);
    *p = '<';
    p = TScriptStream::Put(PutTag(p + 1, XMLId), " Value=\"");
    p = Hex::PutDigits(p, {reinterpret_cast<const char*>(&Value), 1});
    Stream.EndLine(TScriptStream::Put(p, "\" />\r\n"));
    return;
  }
  Stream.EmitLn(
      Format("<%s %s = \"%s\" />", XMLIdToStr[XMLId], XMLIdToStr[xmlValue], StrForValue.c_str()));
}
