#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ByteStrings.h"
#include "CommonSrc/SML/INFRA/CRC.h"

namespace {

// The table is constant data, usable at compile time.
static_assert(FcsTable.size() == 256);
static_assert(FcsTable[0] == 0x0000 && FcsTable[1] == 0x1189 && FcsTable[128] == 0x8408 &&
              FcsTable[255] == 0x0F78);

TEST(FcsTable, MatchesThePublishedHdlcTable) {
  const uint16_t firstRow[16] = {0x0000, 0x1189, 0x2312, 0x329B, 0x4624, 0x57AD, 0x6536, 0x74BF,
                                 0x8C48, 0x9DC1, 0xAF5A, 0xBED3, 0xCA6C, 0xDBE5, 0xE97E, 0xF8F7};
  const uint16_t lastRow[8] = {0x7BC7, 0x6A4E, 0x58D5, 0x495C, 0x3DE3, 0x2C6A, 0x1EF1, 0x0F78};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(FcsTable[i], firstRow[i]) << "entry " << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(FcsTable[248 + i], lastRow[i]) << "entry " << 248 + i;
  // With the first row, these fix every entry through the linearity below.
  EXPECT_EQ(FcsTable[16], 0x1081);
  EXPECT_EQ(FcsTable[32], 0x2102);
  EXPECT_EQ(FcsTable[64], 0x4204);
  EXPECT_EQ(FcsTable[128], 0x8408);
}

TEST(FcsTable, IsLinearOverExclusiveOr) {
  // A CRC table is determined by its entries at the powers of two; every other
  // entry is the exclusive-or of those for its set bits.
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned b = 0; b < 256; ++b)
      ASSERT_EQ(FcsTable[a ^ b], FcsTable[a] ^ FcsTable[b]) << a << " ^ " << b;
}

struct TCrcCase {
  const char* Name;
  std::string Input;
  uint16_t X25;  // the catalogued CRC-16/X-25 value
  uint16_t Expected;
};

TEST(GetCRC, WorkedValues) {
  const TCrcCase cases[] = {
      {"empty", "", 0x0000, 0x0000},
      {"check string", "123456789", 0x906E, 0x6E90},
      {"abc", "abc", 0x9E25, 0x259E},
      {"single FF", Bytes({0xFF}), 0xFF00, 0x00FF},
      {"open response message",
       Bytes({0x76, 0x05, 0x01, 0x02, 0x03, 0x04, 0x62, 0x00, 0x62, 0x00, 0x72, 0x65, 0x00, 0x00,
              0x02, 0x01, 0x71, 0x01}),
       0xB5BB, 0xBBB5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const uint16_t crc = GetCRC(c.Input);
    EXPECT_EQ(crc, c.Expected);
    EXPECT_EQ(crc, static_cast<uint16_t>((c.X25 << 8) | (c.X25 >> 8)));
  }
  EXPECT_EQ(GetCRC(cases[4].Input), 48053);
}

TEST(GetCRC, ResultWrittenBigEndianClosesTheFrame) {
  // Behind its data, the value written high byte first is the X-25 check
  // sequence low byte first, and the X-25 CRC over both is the good-frame
  // residue 0x0F47 (so GetCRC gives 0x470F).
  const std::string inputs[] = {
      "", "abc", "123456789", Bytes({0xFF}), Bytes({0x00, 0x80, 0x7F}), std::string(1000, '\xA5')};
  for (const auto& in : inputs) {
    SCOPED_TRACE(ToHex(in.substr(0, 8)));
    const uint16_t crc = GetCRC(in);
    const std::string frame = in + Bytes({static_cast<unsigned>(crc >> 8), crc & 0xFFu});
    EXPECT_EQ(GetCRC(frame), 0x470F);
  }
}

TEST(GetCRC, EveryByteCountsInOrder) {
  // Zero bytes are data, and order matters.
  EXPECT_NE(GetCRC(Bytes({0x00})), GetCRC(""));
  EXPECT_NE(GetCRC(Bytes({0x00, 0x00})), GetCRC(Bytes({0x00})));
  EXPECT_NE(GetCRC("ab"), GetCRC("ba"));
}

// The register after each byte, by the definition: one table step a byte.
uint16_t BytewiseCrc(const std::string& Input) {
  unsigned reg = 0xFFFF;
  for (char c : Input) reg = FcsTable[(reg ^ static_cast<uint8_t>(c)) & 0xFF] ^ (reg >> 8);
  reg ^= 0xFFFF;
  return static_cast<uint16_t>(((reg & 0xFF) << 8) | (reg >> 8));
}

TEST(GetCRC, EqualsTheBytewiseDefinitionForEveryLength) {
  std::string input;
  uint32_t seed = 12345;
  for (int length = 0; length <= 300; ++length) {
    EXPECT_EQ(GetCRC(input), BytewiseCrc(input)) << "length " << length;
    seed = seed * 1103515245 + 12345;
    input.push_back(static_cast<char>(seed >> 16));
  }
  const std::string ones(70001, '\xFF');
  EXPECT_EQ(GetCRC(ones), BytewiseCrc(ones));
}

}  // namespace
