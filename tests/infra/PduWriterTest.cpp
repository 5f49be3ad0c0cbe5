/*
 * Checks TPduWrapper as a growing byte buffer: appends go to the end, Position() is the number of
 * bytes written, and SubString and View read ranges of them. FirstPosInCRC is a mark that the
 * caller sets to a position, so that a later range can start there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ByteStrings.h"
#include "CommonSrc/SML/INFRA/PduWrapper.h"

namespace {

TEST(PduWriter, NewWriterIsEmpty) {
  TPduWrapper w;
  EXPECT_EQ(w.Position(), 0);
  EXPECT_EQ(w.FirstPosInCRC, 0);
  EXPECT_EQ(w.AsString(), "");
  EXPECT_EQ(w.SubString(0, 0), "");
}

// The writer of 76 01 02: AppendByte, then AppendString.
class PduWriterWithThreeBytes : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object, so tests may append to w or empty it without
  // affecting one another.
  void SetUp() override {
    w.AppendByte(0x76);
    w.AppendString(Bytes({0x01, 0x02}));
  }
  TPduWrapper w;
};

TEST_F(PduWriterWithThreeBytes, PositionCountsEveryByteInOrder) {
  EXPECT_EQ(w.Position(), 3);
  EXPECT_EQ(w.AsString(), Bytes({0x76, 0x01, 0x02}));
  // AsString leaves the buffer as it was, and writing goes on behind it.
  EXPECT_EQ(w.AsString(), Bytes({0x76, 0x01, 0x02}));
  w.AppendString("");
  EXPECT_EQ(w.Position(), 3);
  w.AppendByte(0x00);
  w.AppendString(Bytes({0x00, 0xFF}));
  EXPECT_EQ(w.Position(), 6);
  EXPECT_EQ(w.AsString(), Bytes({0x76, 0x01, 0x02, 0x00, 0x00, 0xFF}));
}

TEST_F(PduWriterWithThreeBytes, SubStringTakesZeroBasedHalfOpenRanges) {
  struct TCase {
    // Last is exclusive: {1, 3} takes the bytes at 1 and 2.
    int64_t First, Last;
    std::string Expected;
  };
  const TCase cases[] = {
      {1, 3, Bytes({0x01, 0x02})},
      {0, 3, Bytes({0x76, 0x01, 0x02})},
      {0, 1, Bytes({0x76})},
      {2, 3, Bytes({0x02})},
      {2, 2, ""},
      {0, 0, ""},
      {3, 3, ""},
      {3, 1, ""},  // Last before First
      // Out of the written range the bounds are clamped, never read beyond the buffer.
      {-5, 2, Bytes({0x76, 0x01})},
      {1, 99, Bytes({0x01, 0x02})},
      {7, 9, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.First) + ".." + std::to_string(c.Last));
    EXPECT_EQ(w.SubString(c.First, c.Last), c.Expected);
    // View must follow the same clamping rules as SubString.
    EXPECT_EQ(std::string(w.View(c.First, c.Last)), c.Expected);
  }
  EXPECT_EQ(w.Position(), 3);
}

TEST_F(PduWriterWithThreeBytes, CrcWindowRunsFromTheMarkToThePosition) {
  // The mark is 3 here, and the three bytes appended next move the position to 6, so the range
  // 3..6 leaves out the fixture's own bytes.
  w.FirstPosInCRC = w.Position();
  w.AppendString(Bytes({0x76, 0x05}));
  w.AppendByte(0x63);
  EXPECT_EQ(w.SubString(w.FirstPosInCRC, w.Position()), Bytes({0x76, 0x05, 0x63}));
}

TEST_F(PduWriterWithThreeBytes, TakeBytesHandsOverTheBuffer) {
  EXPECT_EQ(w.TakeBytes(), Bytes({0x76, 0x01, 0x02}));
  // After the handover the writer must be usable again from position 0.
  EXPECT_EQ(w.Position(), 0);
  EXPECT_EQ(w.AsString(), "");
  w.AppendByte(0x1B);
  EXPECT_EQ(w.AsString(), Bytes({0x1B}));
}

}  // namespace
