#include "CommonSrc/SML/INFRA/SMLNumeric.h"

#include <stdexcept>

#include "support/Format.h"

void TSMLNumeric::OutOfRange(int64_t v) const {
  throw std::runtime_error(
      Format("\"%s\" value %lld out of range", ClassName(), static_cast<long long>(v)));
}

static_assert(XMLIdText[xmlValue] == "Value");

void TSMLNumeric::WriteStrForValue(TScriptStream& Stream) const {
  Stream.EmitLn("<", XMLIdText[XMLId], " ", XMLIdText[xmlValue], " = \"", StrForValue, "\" />");
}

void TSMLNumeric::ToXML(TScriptStream& Stream) {
  if (!StrForValue.empty()) return WriteStrForValue(Stream);
  // <Tag Value = "-123" />
  char* p = Stream.BeginLine(MaxTagLength + 40);
  *p = '<';
  p = TScriptStream::Put(PutTag(p + 1, XMLId), " Value = \"");
  p = TScriptStream::PutDecimal(p, Value);
  Stream.EndLine(TScriptStream::Put(p, "\" />\r\n"));
}
