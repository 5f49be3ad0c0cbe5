#pragma once
// The PDU writer: the bytes of the PDU being built, in one growing buffer.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "CommonSrc/SML/INFRA/ByteBuffer.h"

class TPduWrapper {
 public:
  void AppendByte(uint8_t b) { FMemoryStream.Append(static_cast<char>(b)); }
  void AppendString(std::string_view s) { FMemoryStream.Append(s); }
  // The first Count of the N bytes at Bytes, copied as a block of N bytes:
  // short fields without a call to memcpy.
  template <std::size_t N>
  void AppendShort(const char (&Bytes)[N], std::size_t Count) {
    char* p = FMemoryStream.Room(N);
    std::memcpy(p, Bytes, N);
    FMemoryStream.Commit(Count);
  }
  int64_t GetPosition() const { return static_cast<int64_t>(FMemoryStream.Size()); }
  int64_t Position() const { return GetPosition(); }
  std::string AsString() const { return std::string(FMemoryStream.View()); }
  // The bytes at the positions FirstIndex up to, not including, LastIndex.
  std::string SubString(int64_t FirstIndex, int64_t LastIndex) const {
    return std::string(View(FirstIndex, LastIndex));
  }
  std::string_view View(int64_t FirstIndex, int64_t LastIndex) const;
  // The bytes; the writer is empty afterwards.
  std::string TakeBytes() { return FMemoryStream.TakeString(); }
  // Hands the bytes over without a copy; the writer is empty afterwards.
  TByteBuffer TakeBuffer() { return std::move(FMemoryStream); }

  int64_t FirstPosInCRC = 0;

 private:
  TByteBuffer FMemoryStream;
};
