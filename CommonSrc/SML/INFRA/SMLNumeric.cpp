#include "CommonSrc/SML/INFRA/SMLNumeric.h"

#include <charconv>
#include <stdexcept>

#include "xml/Format.h"

void TSMLNumeric::OutOfRange(int64_t v) const {
  throw std::runtime_error(
      Format("\"%s\" value %lld out of range", ClassName(), static_cast<long long>(v)));
}

void TSMLNumeric::ToXML(TScriptStream& Stream) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
  Stream.EmitLine("<", XMLIdText[XMLId], " ", XMLIdText[xmlValue], " = \"",
                  StrForValue.empty() ? std::string_view(digits, end - digits) : StrForValue,
                  "\" />");
}
