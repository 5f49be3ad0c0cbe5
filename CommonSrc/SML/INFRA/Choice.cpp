/*
 * Writes a choice as XML, with or without its wrapping element, and builds the failure texts that
 * the choice templates share.
 */
#include "CommonSrc/SML/INFRA/Choice.h"

#include <stdexcept>
#include <string>

#include "support/Format.h"

void TChoice::NoAlternative() const {
  throw std::runtime_error(Format("\"%s\" holds no alternative", ClassName()));
}

void TChoice::WriteXml(TScriptStream& Stream) {
  // Fetched before the opening tag is written, so a choice without an alternative fails with
  // nothing emitted.
  TBase& value = Alternative();
  if (XMLId == xmlIgnore) {
    value.ToXML(Stream);
    return;
  }
  OpenTagLine(Stream, XMLId);
  ++Stream.Indent;
  value.ToXML(Stream);
  --Stream.Indent;
  CloseTagLine(Stream, XMLId);
}

void RaiseChoiceError(const char* ClassName, const char* What) {
  throw std::runtime_error(std::string(ClassName) + What);
}

void RaiseIllegalTag(TStringWrapper& PDUStr, const char* ClassName, int32_t Tag) {
  PDUStr.RaiseException(Format("%s.CreateFromPduStr : illegal Tag %d", ClassName, Tag));
}
