#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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

namespace {

// The pairs read one at a time: how many digits lead as whole pairs.
std::size_t ReferencePairs(const std::string& Digits, std::string& Bytes) {
  std::size_t i = 0;
  for (; i + 1 < Digits.size(); i += 2) {
    const uint8_t high = Hex::DigitValue(static_cast<uint8_t>(Digits[i]));
    const uint8_t low = Hex::DigitValue(static_cast<uint8_t>(Digits[i + 1]));
    if (high == Hex::NoDigit || low == Hex::NoDigit) break;
    Bytes.push_back(static_cast<char>(high << 4 | low));
  }
  return i;
}

}  // namespace

// Every length, with each character in turn replaced by one next to a digit
// range or beyond ASCII, so that every step, its overlap and the hand-over
// to the single pairs are met; nothing is stored beyond the room.
TEST(Hex, GetPairsReadsTheLeadingPairsOfDigitsAndNothingBeyond) {
  const std::string digits = "0123456789abcdefABCDEF";
  const char breakers[] = {'/', ':', '@', 'G', '`', 'g', ' ', '\0', '\x80', '\xB0', '\xE1'};
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k)
      text.push_back(digits[(k * 7 + length) % digits.size()]);
    for (std::size_t at = 0; at <= length; ++at) {
      for (char breaker : breakers) {
        std::string input = text;
        if (at < length) input[at] = breaker;
        SCOPED_TRACE(testing::Message() << "length " << length << " at " << at << " breaker "
                                        << static_cast<int>(static_cast<uint8_t>(breaker)));
        std::string expected;
        const std::size_t expectedDigits = ReferencePairs(input, expected);
        std::string out(length / 2 + 8, '#');
        const std::size_t taken = Hex::GetPairs(input, out.data());
        ASSERT_EQ(taken, expectedDigits);
        EXPECT_EQ(out.substr(0, taken / 2), expected);
        EXPECT_EQ(out.substr(length / 2), "########");
        if (at == length) break;
      }
    }
  }
}
