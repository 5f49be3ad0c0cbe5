#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/Hex.h"

namespace {

std::string PrintfDigits(const std::string& Bytes) {
  std::string out;
  for (unsigned char b : Bytes) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", b);
    out += pair;
  }
  return out;
}

}  // namespace

// Every length, so that every step of the writer and its overlaps are met;
// nothing is stored beyond the digits.
TEST(Hex, PutDigitsWritesTwoDigitsPerByteAndNothingBeyond) {
  std::string bytes;
  for (int length = 0; length <= 40; ++length) {
    SCOPED_TRACE(length);
    std::string out(2 * length + 8, '#');
    char* end = Hex::PutDigits(out.data(), bytes);
    EXPECT_EQ(end, out.data() + 2 * length);
    EXPECT_EQ(out, PrintfDigits(bytes) + "########");
    bytes.push_back(static_cast<char>(length * 37 + 0x9A));
  }
}

TEST(Hex, DigitValueKnowsTheDigitsOfEitherCaseAndNothingElse) {
  for (unsigned c = 0; c <= 0xFFFF; ++c) {
    int expected = Hex::NoDigit;
    if (c >= '0' && c <= '9') expected = static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') expected = static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') expected = static_cast<int>(c - 'a' + 10);
    ASSERT_EQ(Hex::DigitValue(static_cast<char16_t>(c)), expected) << c;
  }
}
