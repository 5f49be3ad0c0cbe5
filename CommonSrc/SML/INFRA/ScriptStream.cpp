/*
 * Builds the indentation text and emits XML comments, which leave the current line open.
 */
#include "CommonSrc/SML/INFRA/ScriptStream.h"

std::string TScriptStream::IndentStr() const {
  return Indent > 0 ? std::string(2 * static_cast<std::size_t>(Indent), ' ') : std::string();
}

void TScriptStream::XMLComment(std::string_view s) {
  Emit("<!-- ");
  Emit(s);
  Emit(" --> ");
}
