/*
 * Writes list headers, integers, bit strings and short texts as bytes, checks list headers and tag
 * bytes on reading, and handles optional fields in XML. Integer writing rests on two helpers:
 * ShortestTop picks the highest byte worth sending, and TConvert hands out the bytes from there
 * down. Reading failures go through the wrapper's RaiseException with the class name, while a bad
 * count, bit character or bit length on the writing side throws std::runtime_error.
 */
#include "CommonSrc/SML/INFRA/Base.h"

#include <bit>
#include <stdexcept>

#include "support/Format.h"

namespace {

constexpr uint8_t Masks[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

[[noreturn]] void AssertionFailure(int Line) {
  throw std::runtime_error(
      Format("%s (%s, line %d)", "Assertion failure", "CommonSrc\\SML\\INFRA\\Base.cpp", Line));
}

// The 8 bytes of a value, B[0] the least significant.
struct TConvert {
  explicit TConvert(int64_t N) : U(static_cast<uint64_t>(N)) {}
  uint8_t S(int i) const { return static_cast<uint8_t>(U >> (8 * i)); }
  uint64_t U;
};

// Index of the highest byte of the shortest form (0 to 7): the bits of the
// value, and for a signed one its sign bit, in whole bytes.
int ShortestTop(bool Signed, int64_t Value) {
  const auto u = static_cast<uint64_t>(Value);
  // Inverting a negative value turns its leading ones into zeros, so one count of significant bits
  // serves both signs. Signed 127 needs 7 + 1 = 8 bits and gives 0; 128 needs 9 and gives 1; -128
  // inverts to 127 and gives 0.
  const uint64_t magnitude = Signed && Value < 0 ? ~u : u;
  const int bits = 64 - std::countl_zero(magnitude) + (Signed ? 1 : 0);
  return bits <= 8 ? 0 : (bits - 1) / 8;
}

}  // namespace

// Counts up to 15 fit the low half of one byte; 16 to 255 take two bytes, the higher four bits
// first, so 20 becomes F1 04.
void TBase::EncodeSMLSequence(TPduWrapper& Pdu, int32_t SeqElemQty) const {
  if (SeqElemQty < 0 || SeqElemQty > 255) AssertionFailure(204);
  if (SeqElemQty <= 15) {
    Pdu.AppendByte(static_cast<uint8_t>(0x70 + SeqElemQty));
  } else {
    Pdu.AppendByte(static_cast<uint8_t>(0xF0 + SeqElemQty / 16));
    Pdu.AppendByte(static_cast<uint8_t>(SeqElemQty % 16));
  }
}

void TBase::ExpectLongerSMLSequence(TStringWrapper& PDUStr, int32_t SeqElemQty) const {
  const uint8_t b1 = PDUStr.NextByte();
  if ((b1 & 0x70) != 0x70)
    PDUStr.RaiseException(
        Format("\"%s\" : illegal Sequence TLField 0x%s", ClassName(), Hex2(b1).c_str()));
  int32_t count = b1 & 0x0F;
  // The top bit announces a second byte with the low four bits of the count: F1 04 gives 1 * 16 +
  // 4 = 20. A second byte that announces a third is refused.
  if (b1 & 0x80) {
    count *= 16;
    const uint8_t b2 = PDUStr.NextByte();
    if (b2 & 0x80) PDUStr.RaiseException(Format("\"%s\" TLField too long", ClassName()));
    count += b2 & 0x0F;
  }
  if (count != SeqElemQty)
    PDUStr.RaiseException(Format("\"%s\" : Wrong number of elements. Expected=%d, found=%d.",
                                 ClassName(), SeqElemQty, count));
}

void TBase::ExpectTLField(TStringWrapper& PDUStr, uint8_t TLField) const {
  const uint8_t b = PDUStr.NextByte();
  if (b != TLField)
    PDUStr.RaiseException(Format("\"%s\" wrong TLField. Expected=0x%s, found=0x%s", ClassName(),
                                 Hex2(TLField).c_str(), Hex2(b).c_str()));
}

void TBase::IllegalNumericTLField(TStringWrapper& PDUStr) const {
  PDUStr.RaiseException(Format("\"%s\" illegal TLField", ClassName()));
}

int64_t TBase::ValueFromByteStr(bool Signed, std::string_view s) const {
  if (s.empty()) return 0;
  if (s.size() > 8) throw std::runtime_error(Format("\"%s\" too long hex-string", ClassName()));
  // Starting from all ones for a negative value leaves the sign extended above the bytes shifted
  // in: FF 38 gives -200 when signed, 65336 when unsigned.
  uint64_t u = Signed && (static_cast<uint8_t>(s[0]) & 0x80) ? ~uint64_t{0} : 0;
  for (char c : s) u = u << 8 | static_cast<uint8_t>(c);
  return static_cast<int64_t>(u);
}

void TBase::PutTaggedNumericValueToPdu(bool Signed, int64_t Value, TPduWrapper& Pdu) {
  const int k = ShortestTop(Signed, Value);
  const TConvert c(Value);
  char field[9];
  // The low four bits count the whole field, this byte included, hence 2 for k = 0. Unsigned 300
  // (01 2C) has k = 1 and becomes 63 01 2C.
  field[0] = static_cast<char>((Signed ? 0x52 : 0x62) + k);
  for (int i = k; i >= 0; --i) field[1 + k - i] = static_cast<char>(c.S(i));
  Pdu.AppendShort(field, static_cast<std::size_t>(k) + 2);
}

void TBase::PutTaggedNumericValueToPduFixed(bool Signed, int64_t Value, TPduWrapper& Pdu,
                                            int32_t ByteSize) {
  // The size is held within 1 to 8; value bytes above it are dropped without a check.
  ByteSize = ByteSize < 1 ? 1 : ByteSize > 8 ? 8 : ByteSize;
  const TConvert c(Value);
  Pdu.AppendByte(static_cast<uint8_t>((Signed ? 0x51 : 0x61) + ByteSize));
  for (int i = ByteSize - 1; i >= 0; --i) Pdu.AppendByte(c.S(i));
}

std::unique_ptr<TBase> TBase::OptionalElement(TXMLId XMLId, TXMLParser& XMLParser,
                                              const TBaseClass& ElementClass) {
  if (XMLParser.IsStartTag(xmlOptional)) {
    XMLParser.Next();
    auto element = ElementClass.CreateFromXml(XMLId, XMLParser);
    // Remembers the wrapper, so that OptionalToXml writes it again.
    element->Optional = true;
    XMLParser.XMLAssertStopTagAndNext(xmlOptional);
    return element;
  }
  if (XMLParser.IsStartTag(XMLId)) return ElementClass.CreateFromXml(XMLId, XMLParser);
  return nullptr;
}

void TBase::OptionalToXml(TScriptStream& Stream, TBase* Element) {
  if (!Element) return;
  if (!Element->Optional) {
    Element->ToXML(Stream);
    return;
  }
  OpenTagLine(Stream, xmlOptional);
  ++Stream.Indent;
  Element->ToXML(Stream);
  --Stream.Indent;
  CloseTagLine(Stream, xmlOptional);
}

void TBase::EmitTagAttrLine(TScriptStream& Stream, TXMLId Tag, TXMLId Attr,
                            std::string_view Value) {
  Stream.EmitLn("<", XMLIdText[Tag], " ", XMLIdText[Attr], "=\"", Value, "\" />");
}

std::string_view TBase::ObjectStrFromXml(TXMLParser& XMLParser) const {
  return XMLParser.XMLGetAttributeValue(xmlValue);
}

std::string TBase::CompactByteStr(bool Signed, int64_t Value) {
  const TConvert c(Value);
  std::string out;
  for (int i = ShortestTop(Signed, Value); i >= 0; --i) out.push_back(static_cast<char>(c.S(i)));
  return out;
}

std::string TBase::PackBERBitString(std::u16string_view Src, int32_t ExpectedBits) {
  std::string out(2, '\0');
  uint8_t current = 0;
  int bitsInCurrent = 0;
  int32_t bits = 0;
  for (char16_t ch : Src) {
    if (ch == u'\t' || ch == u' ') continue;
    if (ch != u'0' && ch != u'1') AssertionFailure(108);
    // A full byte is stored only when another bit follows, so the last byte, full or partial, is
    // left for after the loop.
    if (bitsInCurrent == 8) {
      out.push_back(static_cast<char>(current));
      current = 0;
      bitsInCurrent = 0;
    }
    if (ch == u'1') current |= Masks[bitsInCurrent];
    ++bitsInCurrent;
    ++bits;
  }
  if (bitsInCurrent > 0) out.push_back(static_cast<char>(current));
  // The length counts the unused-bits byte and the data, not itself: "101" gives 02 05 A0, an
  // empty text 01 00.
  out[0] = static_cast<char>(out.size() - 1);
  out[1] = static_cast<char>(bitsInCurrent > 0 ? 8 - bitsInCurrent : 0);
  // With -1 the number of bits is not checked; blanks and tabs were not counted.
  if (ExpectedBits != -1 && ExpectedBits != bits) AssertionFailure(115);
  return out;
}

void TBase::EncodeBitStringByteStr(std::u16string_view Src, std::string& PduStr, bool WithTag,
                                   int32_t ExpectedBits) {
  if (WithTag) PduStr.push_back('\x03');
  PduStr += PackBERBitString(Src, ExpectedBits);
}

void TBase::EncodeGraphicByteStr(std::string_view Src, std::string& PduStr, bool WithTag) {
  // The length is written as a single byte, which can state 255 at most.
  if (Src.size() > 255)
    throw std::runtime_error("EncodeGraphicByteStr: text longer than 255 characters");
  if (WithTag) PduStr.push_back('\x13');
  PduStr.push_back(static_cast<char>(Src.size()));
  PduStr.append(Src);
}
