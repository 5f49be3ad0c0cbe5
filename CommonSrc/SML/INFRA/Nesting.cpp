#include "CommonSrc/SML/INFRA/Nesting.h"

#include <string>

#include "xml/Format.h"

namespace {

std::string TooDeep(const char* ClassName) {
  return Format("\"%s\" nested deeper than %d levels", ClassName, MaxNesting);
}

}  // namespace

thread_local int32_t TNestingGuard::Depth = 0;

TNestingGuard::TNestingGuard(TStringWrapper& PDUStr, const char* ClassName) {
  if (Depth >= MaxNesting) PDUStr.RaiseException(TooDeep(ClassName));
  ++Depth;
}

TNestingGuard::TNestingGuard(TXMLParser& XMLParser, const char* ClassName) {
  (void)XMLParser;
  if (Depth >= MaxNesting) TXMLParser::RaiseLexError(TooDeep(ClassName));
  ++Depth;
}

TNestingGuard::~TNestingGuard() {
  --Depth;
}
