// The writers' growing block: its bytes survive every growth and every move,
// and cutting and fitting keep exactly the bytes asked for.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CommonSrc/SML/INFRA/ByteBuffer.h"

namespace {

// Pieces of 0 to 700 bytes, each byte telling where it stands.
std::string Piece(std::size_t Nr, std::size_t At) {
  std::string piece((Nr * 37) % 701, '\0');
  for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<char>((At + i) * 131 >> 3);
  return piece;
}

TEST(ByteBuffer, KeepsEveryByteAcrossItsGrowth) {
  TByteBuffer buffer;
  std::string expected;
  for (std::size_t nr = 0; expected.size() < 3'000'000; ++nr) {
    const std::string piece = Piece(nr, expected.size());
    switch (nr % 3) {
      case 0:
        buffer.Append(piece);
        break;
      case 1:
        for (char c : piece) buffer.Append(c);
        break;
      default: {
        // More room asked for than used.
        char* room = buffer.Room(piece.size() + 100);
        piece.copy(room, piece.size());
        buffer.Commit(piece.size());
      }
    }
    expected += piece;
    ASSERT_EQ(buffer.Size(), expected.size());
  }
  EXPECT_EQ(buffer.View(), expected);
}

TEST(ByteBuffer, CutAndFitKeepTheBytesAskedFor) {
  TByteBuffer buffer;
  // Large enough that fitting gives room back.
  std::string text;
  for (std::size_t nr = 1; text.size() < 10000; ++nr) text += Piece(nr, text.size());
  buffer.Append(text);
  buffer.Truncate(text.size() + 5);
  EXPECT_EQ(buffer.View(), text);
  buffer.Truncate(100);
  buffer.ShrinkToFit();
  EXPECT_EQ(buffer.View(), text.substr(0, 100));
  buffer.Append("xy");
  EXPECT_EQ(buffer.View(), text.substr(0, 100) + "xy");
  buffer.Truncate(0);
  buffer.ShrinkToFit();
  EXPECT_EQ(buffer.Size(), 0u);
  buffer.Append('z');
  EXPECT_EQ(buffer.View(), "z");
}

// A block of many megabytes, which on Linux becomes a mapping of its own:
// its bytes survive that change, the growth after it, fitting (which gives
// whole pages back) and the growth after fitting.
TEST(ByteBuffer, ALargeBlockKeepsItsBytesThroughGrowthAndFitting) {
  TByteBuffer buffer;
  std::string expected;
  for (std::size_t nr = 0; expected.size() < 12'000'000; ++nr) {
    std::string piece = Piece(nr, expected.size());
    piece.resize(piece.size() * 40, static_cast<char>(nr));
    buffer.Append(piece);
    expected += piece;
  }
  ASSERT_EQ(buffer.View(), expected);
  buffer.Truncate(5'000'001);
  buffer.ShrinkToFit();
  expected.resize(5'000'001);
  EXPECT_EQ(buffer.View(), expected);
  const std::string more = Piece(5, 7) + std::string(3'000'000, 'm');
  buffer.Append(more);
  expected += more;
  TByteBuffer taken = std::move(buffer);
  EXPECT_EQ(taken.View(), expected);
  EXPECT_EQ(buffer.Size(), 0u);
  taken.Truncate(0);
  taken.ShrinkToFit();
  taken.Append("end");
  EXPECT_EQ(taken.View(), "end");
}

// Room made ahead, small or large, changes no byte and never passes the
// limit it is given; growing beyond it still works.
TEST(ByteBuffer, RoomMadeAheadKeepsTheBytesAndTheLimit) {
  for (std::size_t ahead : {std::size_t{0}, std::size_t{100}, std::size_t{20'000'000}}) {
    SCOPED_TRACE(ahead);
    TByteBuffer buffer;
    buffer.Append("ab");
    buffer.Reserve(ahead, 10'000'000);
    std::string expected = "ab";
    for (std::size_t nr = 0; expected.size() < 11'000'000; ++nr) {
      std::string piece = Piece(nr, expected.size());
      piece.resize(piece.size() * 30, 'x');
      ASSERT_NE(buffer.Room(piece.size(), 12'000'000), nullptr);
      buffer.Append(piece);
      expected += piece;
    }
    EXPECT_EQ(buffer.View(), expected);
    // 12 MB in all is the limit: one byte more has no room.
    EXPECT_EQ(buffer.Room(12'000'001 - buffer.Size(), 12'000'000), nullptr);
    EXPECT_NE(buffer.Room(12'000'000 - buffer.Size(), 12'000'000), nullptr);
  }
}

TEST(ByteBuffer, AMoveTakesTheBytesAndLeavesNone) {
  TByteBuffer buffer;
  EXPECT_EQ(buffer.Data(), nullptr);
  EXPECT_EQ(buffer.Size(), 0u);
  buffer.Append("abc");
  const char* data = buffer.Data();
  TByteBuffer taken = std::move(buffer);
  EXPECT_EQ(taken.Data(), data);
  EXPECT_EQ(taken.View(), "abc");
  EXPECT_EQ(buffer.Size(), 0u);
  EXPECT_EQ(buffer.Data(), nullptr);
  buffer.Append("de");
  taken = std::move(buffer);
  EXPECT_EQ(taken.View(), "de");
  EXPECT_EQ(buffer.Size(), 0u);
}

}  // namespace
