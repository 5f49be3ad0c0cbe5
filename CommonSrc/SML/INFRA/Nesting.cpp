#include "CommonSrc/SML/INFRA/Nesting.h"

#include <string>

#include "support/Format.h"

namespace {

std::string TooDeepText(const char* ClassName) {
  return Format("\"%s\" nested deeper than %d levels", ClassName, MaxNesting);
}

}  // namespace

void TNestingGuard::TooDeep(const TStringWrapper& PDUStr, const char* ClassName) {
  PDUStr.RaiseException(TooDeepText(ClassName));
}

void TNestingGuard::TooDeep(const char* ClassName) {
  TXMLParser::RaiseLexError(TooDeepText(ClassName));
}
