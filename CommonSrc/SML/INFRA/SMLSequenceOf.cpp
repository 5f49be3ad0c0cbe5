#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "CommonSrc/SML/INFRA/Choice.h"
#include "support/Format.h"

namespace {

// Most lists hold fewer elements, and their room is then allocated once.
constexpr int32_t ReservedElements = 16;

}  // namespace

void TSMLSequenceOf::LoadFromPduElementsOfType(TStringWrapper& PDUStr, TXMLId ElemXMLId,
                                               const TBaseClass& ElementClass) {
  uint8_t b = PDUStr.NextByte();
  if ((b & 0x70) != 0x70) throw std::runtime_error(Format("\"%s\" illegal TLField", ClassName()));
  // A 32-bit count whose higher bits are lost; with bit 31 set it is negative.
  uint32_t count = b & 0x0F;
  while (b & 0x80) {
    b = PDUStr.NextByte();
    count = (count << 4) + (b & 0x0F);
  }
  // Room is reserved for a few elements only, whatever the count says: each
  // element takes at least one byte, so the data runs out before a false
  // count can cost memory.
  const auto n = static_cast<int32_t>(count);
  Elements.reserve(static_cast<std::size_t>(std::clamp(n, 0, ReservedElements)));
  for (int32_t i = 0; i < n; ++i)
    Elements.push_back(ElementClass.CreateFromPduStr(ElemXMLId, PDUStr));
}

void TSMLSequenceOf::LoadFromXmlElementsOfTag(TXMLParser& XMLParser, TXMLId ElemXMLId,
                                              const TBaseClass& ElementClass) {
  // A choice gets xmlIgnore in place of the list's element tag; SaveToXml sets the same id before
  // writing one.
  const TXMLId elementId = ElementClass.IsChoice ? xmlIgnore : ElemXMLId;
  XMLParser.XMLAssertStartTag(XMLId);
  const auto expectedQty =
      static_cast<int32_t>(static_cast<uint64_t>(XMLParser.XMLGetNumericAttributeValue(xmlQty)));
  int64_t actualQty = 0;
  XMLParser.Next();
  // CreateFromXml has to leave the reader behind the element, since the loop goes by the current
  // token alone.
  while (XMLParser.Token() == xtStartTag) {
    Elements.push_back(ElementClass.CreateFromXml(elementId, XMLParser));
    ++actualQty;
  }
  if (XMLParser.Token() == xtUnknown) throw std::runtime_error("UnexpectedKeyword");
  if (actualQty != expectedQty)
    throw std::runtime_error(
        Format("ExpectedQty=%d, ActualQty=%lld", expectedQty, static_cast<long long>(actualQty)));
  XMLParser.XMLAssertStopTagAndNext(XMLId);
}

static_assert(XMLIdText[xmlQty] == "Qty");

void TSMLSequenceOf::SaveToXml(TScriptStream& Stream) {
  // The start tag with its count: <Tag Qty = "N" >.
  char* p = Stream.BeginLine(MaxTagLength + 40);
  *p = '<';
  p = TScriptStream::Put(PutTag(p + 1, XMLId), " Qty = \"");
  p = ForceAnyQty ? TScriptStream::Put(p, "ANY_QTY")
                  : TScriptStream::PutDecimal(p, static_cast<uint64_t>(Elements.size()));
  Stream.EndLine(TScriptStream::Put(p, "\" >\r\n"));
  ++Stream.Indent;
  for (auto& element : Elements) {
    if (element->AsChoice()) element->XMLId = xmlIgnore;
    element->ToXML(Stream);
    if (Stream.LineNotEmpty) Stream.EmitLn();
  }
  --Stream.Indent;
  CloseTagLine(Stream, XMLId);
}

void TSMLSequenceOf::ToPdu(TPduWrapper& Pdu) {
  const std::size_t n = Elements.size();
  // Checked before the first append, so a list that is too long adds nothing to Pdu.
  if (n > MaxPduCount)
    throw std::runtime_error(
        Format("\"%s\" encoding of string of length %zu not implemented", ClassName(), n));
  if (n <= 15) {
    Pdu.AppendByte(static_cast<uint8_t>(0x70 + n));
  } else {
    char tl[4];
    std::size_t size = 0;
    // One nibble a byte: 300 = 0x12C takes three and becomes 0xF1 0x82 0x0C. The first byte
    // carries the list type and the top bit, a middle one just the top bit, the last neither.
    const int nibbles = n <= 255 ? 2 : n <= 4095 ? 3 : 4;
    for (int i = nibbles - 1; i >= 0; --i) {
      const auto nibble = static_cast<char>((n >> (4 * i)) & 0x0F);
      const char high = i == nibbles - 1 ? '\xF0' : i > 0 ? '\x80' : '\0';
      tl[size++] = static_cast<char>(high | nibble);
    }
    Pdu.AppendString({tl, size});
  }
  for (auto& element : Elements) element->ToPdu(Pdu);
}
