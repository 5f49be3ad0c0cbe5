#include "CommonSrc/SML/INFRA/ScriptStream.h"

#include <cstring>

#include "support/Hex.h"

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
  Hex::PutDigits(p, Bytes);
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

char* TScriptStream::RoomForLine(std::size_t Count) {
  if (char* p = FDropped == 0 ? FBuffer.Room(Count, FLimit) : nullptr) return p;
  const std::size_t size = Count + TByteBuffer::Slack;
  if (FScratchSize < size) {
    FScratch = std::make_unique_for_overwrite<char[]>(size);
    FScratchSize = size;
  }
  FLineAside = true;
  return FScratch.get();
}

void TScriptStream::WriteLineAside(const char* End) {
  FLineAside = false;
  Write({FScratch.get(), static_cast<std::size_t>(End - FScratch.get())});
}
