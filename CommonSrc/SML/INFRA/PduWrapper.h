#pragma once
// The PDU writer: the bytes of the PDU being built, in one growing buffer.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class TPduWrapper {
 public:
  void AppendByte(uint8_t b) { FMemoryStream.push_back(static_cast<char>(b)); }
  void AppendString(std::string_view s) { FMemoryStream.append(s); }
  int64_t GetPosition() const { return static_cast<int64_t>(FMemoryStream.size()); }
  int64_t Position() const { return GetPosition(); }
  std::string AsString() const { return FMemoryStream; }
  // The bytes at the positions FirstIndex up to, not including, LastIndex.
  std::string SubString(int64_t FirstIndex, int64_t LastIndex) const {
    return std::string(View(FirstIndex, LastIndex));
  }
  std::string_view View(int64_t FirstIndex, int64_t LastIndex) const;
  // Hands the buffer over; the writer is empty afterwards.
  std::string TakeBytes() { return std::exchange(FMemoryStream, {}); }

  int64_t FirstPosInCRC = 0;

 private:
  std::string FMemoryStream;
};
