#include "CommonSrc/SML/INFRA/ScriptStream.h"

#include <cstring>

#include "CommonSrc/SML/INFRA/StringConversions.h"

std::string TScriptStream::IndentStr() const {
  return Indent > 0 ? std::string(2 * static_cast<std::size_t>(Indent), ' ') : std::string();
}

void TScriptStream::XMLComment(std::string_view s) {
  Emit("<!-- ");
  Emit(s);
  Emit(" --> ");
}

void TScriptStream::EmitHex(std::string_view Bytes) {
  char* p = Room(2 * Bytes.size());
  if (!p) return;
  StringConversions::ByteStrToHex(Bytes, p);
  FBuffer.Commit(2 * Bytes.size());
}

void TScriptStream::Write(std::string_view Bytes) {
  char* p = FDropped == 0 ? FBuffer.Room(Bytes.size(), FLimit) : nullptr;
  if (!p) {
    FDropped += Bytes.size();
    return;
  }
  if (!Bytes.empty()) std::memcpy(p, Bytes.data(), Bytes.size());
  FBuffer.Commit(Bytes.size());
}
