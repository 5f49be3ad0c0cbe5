/*
 * Reads and writes integer elements, with signedness and limits supplied by the virtual-style
 * hooks Signed, LowRange and HighRange; both loading paths end in the same range check.
 */
#include "CommonSrc/SML/INFRA/SMLNumeric.h"

#include <charconv>
#include <stdexcept>

#include "xml/Format.h"

void TSMLNumeric::LoadFromPdu(TStringWrapper& PDUStr) {
  Value = GetTaggedNumericValueFromPdu(Signed(), PDUStr);
  CheckRange();
}

void TSMLNumeric::LoadFromXml(TXMLParser& XMLParser) {
  const int64_t v = XMLParser.XMLGetNumericAttributeValue(xmlValue);
  // Refused before the assignment, so Value keeps its earlier content here.
  if (!Signed() && v < 0) OutOfRange(v);
  Value = v;
  CheckRange();
}

void TSMLNumeric::CheckRange() const {
  if (Value < LowRange() || Value > HighRange()) OutOfRange(Value);
}

void TSMLNumeric::OutOfRange(int64_t v) const {
  throw std::runtime_error(
      Format("\"%s\" value %lld out of range", ClassName(), static_cast<long long>(v)));
}

void TSMLNumeric::ToPdu(TPduWrapper& Pdu) {
  PutTaggedNumericValueToPdu(Signed(), Value, Pdu);
}

void TSMLNumeric::ToXML(TScriptStream& Stream) {
  // The longest int64_t text has 20 characters, sign included, so to_chars cannot run out of room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
  Stream.EmitLine("<", XMLIdText[XMLId], " ", XMLIdText[xmlValue], " = \"",
                  StrForValue.empty() ? std::string_view(digits, end - digits) : StrForValue,
                  "\" />");
}
