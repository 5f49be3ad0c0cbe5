#include "CommonSrc/SML/INFRA/SMLOctetString.h"

#include <stdexcept>

#include "CommonSrc/SML/INFRA/StringConversions.h"
#include "support/Format.h"
#include "support/Hex.h"

void TSMLOctetString::LoadFromPdu(TStringWrapper& PDUStr) {
  uint8_t b = PDUStr.NextByte();
  if (b & 0x70) throw std::runtime_error(Format("\"%s\" illegal TLField", ClassName()));
  // The length counts the TL bytes too; it is a 32-bit value whose higher
  // bits are lost, and a length with bit 31 set is negative.
  uint32_t length = b & 0x0F;
  // Counts the field's own bytes: 0x83 0x02 gives length 3 * 16 + 2 = 50, less two field bytes, so
  // 48 bytes of data follow.
  int64_t tlBytes = 1;
  while (b & 0x80) {
    b = PDUStr.NextByte();
    ++tlBytes;
    length = (length << 4) + (b & 0x0F);
  }
  const int64_t count = static_cast<int64_t>(static_cast<int32_t>(length)) - tlBytes;
  // A count of zero or less reads nothing and leaves Value as it was; the byte 0x01 gives 1 - 1 =
  // 0.
  if (count > 0) Value.assign(PDUStr.NextBytes(count));
}

void TSMLOctetString::LoadFromXml(TXMLParser& XMLParser) {
  const std::string_view s = XMLParser.XMLGetAttributeValue(xmlValue);
  if (s.empty()) {
    Value.clear();
  } else if (s[0] == '\\') {
    // Text form: the characters go back to the code page they came from.
    const std::string_view text = s.substr(1);
    Value = XMLParser.WideText() ? WideToAnsi(XMLParser.WideOf(text)) : AnsiToAnsi(text);
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    Value = StringConversions::HexStrToByteStr(s.substr(2));
  } else {
    throw std::runtime_error("Unexpected attribute value");
  }
}

void TSMLOctetString::ToPdu(TPduWrapper& Pdu) {
  const std::size_t len = Value.size();
  if (len <= 14) {
    Pdu.AppendByte(static_cast<uint8_t>(len + 1));
  } else if (len <= 253) {
    // For 48 bytes t is 50 = 0x32, written as 0x83 0x02; the top bit says that another length byte
    // follows.
    const std::size_t t = len + 2;
    const char tl[2] = {static_cast<char>(0x80 + (t >> 4)), static_cast<char>(t & 0x0F)};
    Pdu.AppendString({tl, 2});
  } else if (len <= MaxPduLength) {
    const std::size_t t = len + 3;
    const char tl[3] = {static_cast<char>(0x80 + ((t >> 8) & 0x0F)),
                        static_cast<char>(0x80 + ((t >> 4) & 0x0F)), static_cast<char>(t & 0x0F)};
    Pdu.AppendString({tl, 3});
  } else {
    throw std::runtime_error(Format("\"%s\" encoding of string of length %lld not implemented",
                                    ClassName(), static_cast<long long>(len)));
  }
  Pdu.AppendString(Value);
}

namespace {

static_assert(XMLIdText[xmlValue] == "Value");

// Longer values are written in pieces, so that a line beyond the writer's
// limit needs no room of its size.
constexpr std::size_t MaxLineValue = 1024;

// A quote would end the attribute, so a single one, or a byte outside 0x20..0x7E, sends the whole
// value to the hex form.
bool IsTextForm(const std::string& v) {
  for (char c : v) {
    const auto u = static_cast<uint8_t>(c);
    if (u < 0x20 || u > 0x7E || u == '"') return false;
  }
  return true;
}

}  // namespace

void TSMLOctetString::ToXML(TScriptStream& Stream) {
  if (!StrForValue.empty() || Value.empty()) {
    EmitTagAttrLine(Stream, XMLId, xmlValue, StrForValue);
  } else if (Value.size() > MaxLineValue) {
    // <Tag Value="0x..." /> or <Tag Value="\..." /> in pieces.
    const bool text = IsTextForm(Value);
    Stream.Emit("<");
    Stream.Emit(XMLIdText[XMLId]);
    Stream.Emit(" ");
    Stream.Emit(XMLIdText[xmlValue]);
    Stream.Emit(text ? "=\"\\" : "=\"0x");
    if (text)
      Stream.Emit(Value);
    else
      Stream.EmitHex(Value);
    Stream.EmitLn("\" />");
  } else {
    char* p = Stream.BeginLine(MaxTagLength + 16 + 2 * Value.size());
    *p = '<';
    p = PutTag(p + 1, XMLId);
    if (IsTextForm(Value))
      p = TScriptStream::PutText(TScriptStream::Put(p, " Value=\"\\"), Value);
    else
      p = Hex::PutDigits(TScriptStream::Put(p, " Value=\"0x"), Value);
    Stream.EndLine(TScriptStream::Put(p, "\" />\r\n"));
  }
}
