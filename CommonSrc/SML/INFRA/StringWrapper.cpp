#include "CommonSrc/SML/INFRA/StringWrapper.h"

#include "support/Format.h"

std::string_view TStringWrapper::NextBytesOrFail(int64_t Count) {
  if (Count <= 0) return {};
  FIndex = static_cast<int64_t>(FString.size()) + 1;
  WrongEncoding();
}

uint64_t TStringWrapper::HighBytesOf(std::string_view Bytes) {
  uint64_t word = 0;
  for (std::size_t i = 0; i < 8; ++i)
    word = word << 8 | (i < Bytes.size() ? static_cast<uint8_t>(Bytes[i]) : 0);
  return word;
}

void TStringWrapper::ExpectByte(uint8_t Value) {
  // The byte is consumed before the comparison, so the reported index includes the wrong byte.
  const uint8_t found = NextByte();
  if (found != Value)
    RaiseException(Format("Expected 0x%s found 0x%s", Hex2(Value).c_str(), Hex2(found).c_str()));
}

void TStringWrapper::RaiseException(const std::string& s) const {
  const int64_t consumed = FIndex - 1;
  throw EPduError(Format("%s at byte index %lld", s.c_str(), static_cast<long long>(consumed)),
                  consumed);
}

void TStringWrapper::WrongEncoding() const {
  RaiseException("Wrong encoding in pdu");
}

uint8_t TStringWrapper::GetChar(int64_t Index) const {
  if (Index < 1 || Index > static_cast<int64_t>(FString.size())) WrongEncoding();
  return static_cast<uint8_t>(FString[static_cast<std::size_t>(Index - 1)]);
}
