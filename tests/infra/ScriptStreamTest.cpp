/*
 * These tests check a text writer by running calls on it and comparing the whole text, its size
 * and its public state with what is expected. Indentation is written when a line begins, two
 * blanks for each level of Indent, and LineNotEmpty records whether a line has begun. Expected
 * text comes either from literals or from a second writer that gets the same pieces through
 * plainer calls. The later tests cover lines built in place through a raw pointer, where BeginLine
 * comes first, the Put routines advance the pointer and EndLine takes the final one. The last test
 * repeats a mixed sequence of calls under different size limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CommonSrc/SML/INFRA/ScriptStream.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"
#include "support/Hex.h"

namespace {

// Every test here that uses a fresh writer starts from this state: depth 0 and no line begun, so
// the first EmitLn writes the indentation of its own line.
TEST(ScriptStream, NewWriterIsEmpty) {
  TScriptStream s;
  EXPECT_EQ(s.AsString(), "");
  EXPECT_EQ(s.Size(), 0u);
  EXPECT_EQ(s.Indent, 0);
  EXPECT_FALSE(s.LineNotEmpty);
}

// One row of the layout table: Write makes its calls on a fresh writer, and Expected is the
// complete text afterwards, line ends and indentation included.
struct TLayoutCase {
  const char* Name;
  std::function<void(TScriptStream&)> Write;
  std::string Expected;
};

TEST(ScriptStream, LineLayout) {
  const TLayoutCase cases[] = {
      {"empty line at depth 0", [](TScriptStream& s) { s.EmitLn(""); }, "\r\n"},
      {"empty line at depth 2",
       [](TScriptStream& s) {
         s.Indent = 2;
         s.EmitLn("");
       },
       "    \r\n"},
      {"start tag at depth 1",
       [](TScriptStream& s) {
         s.Indent = 1;
         s.XMLOpenTagLn("_SML_Message");
       },
       "  <_SML_Message>\r\n"},
      {"stop tag at depth 1",
       [](TScriptStream& s) {
         s.Indent = 1;
         s.XMLCloseTagLn("_SML_Message");
       },
       "  </_SML_Message>\r\n"},
      {"indentation once per line",
       [](TScriptStream& s) {
         s.Indent = 1;
         s.Emit("<a");
         s.Emit(" b");
         s.EmitLn(" />");
       },
       "  <a b />\r\n"},
      {"depth counts when the line begins",
       [](TScriptStream& s) {
         // The indentation is fixed by the first Emit: "x" gets the two blanks of depth 1, "y"
         // joins the same line, and the change to 3 shows only in front of "z", as six blanks.
         s.Indent = 1;
         s.Emit("x");
         s.Indent = 3;
         s.EmitLn("y");
         s.EmitLn("z");
       },
       "  xy\r\n      z\r\n"},
      {"comment stays on the line",
       [](TScriptStream& s) {
         s.Indent = 1;
         // XMLComment puts one blank after the comment and leaves the line open, so the tag that
         // follows gets no indentation of its own.
         s.XMLComment("note");
         s.EmitLn("<Next />");
       },
       "  <!-- note --> <Next />\r\n"},
      {"negative depth is no indentation",
       [](TScriptStream& s) {
         s.Indent = -2;
         s.XMLOpenTagLn("A");
       },
       "<A>\r\n"},
      {"code units beyond ASCII are kept", [](TScriptStream& s) { s.EmitLn("\xC4\x80"); },
       "\xC4\x80\r\n"},
      {"raw bytes get no indentation",
       [](TScriptStream& s) {
         s.Indent = 2;
         // Write does not count as beginning a line. EmitLn therefore still puts its four blanks
         // after "ab", in the middle of the physical line.
         s.Write("ab");
         s.EmitLn("c");
       },
       "ab    c\r\n"},
      {"nested element, list and message separator",
       [](TScriptStream& s) {
         s.XMLOpenTagLn("_SML_Message");
         ++s.Indent;
         s.EmitLn("<TransactionId Value=\\abc />");
         s.XMLOpenTagLn("ValList Qty = 1 ");
         ++s.Indent;
         s.EmitLn("<Unsigned8 Value = 5 />");
         // EmitLn has just closed the line, so LineNotEmpty is false and the call is skipped. If
         // the flag stayed set, an extra line of blanks would appear before the stop tag.
         if (s.LineNotEmpty) s.EmitLn("");
         --s.Indent;
         s.XMLCloseTagLn("ValList");
         --s.Indent;
         s.XMLCloseTagLn("_SML_Message");
         s.EmitLn("");
       },
       "<_SML_Message>\r\n"
       "  <TransactionId Value=\\abc />\r\n"
       "  <ValList Qty = 1 >\r\n"
       "    <Unsigned8 Value = 5 />\r\n"
       "  </ValList>\r\n"
       "</_SML_Message>\r\n"
       "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new writer for each case keeps the depth and the line state of one row from reaching the
    // next.
    TScriptStream s;
    c.Write(s);
    EXPECT_EQ(s.AsString(), c.Expected);
    // Size counts all that was written, so an empty line at depth 2 has size 6: four blanks and
    // the two bytes of the line end.
    EXPECT_EQ(s.Size(), c.Expected.size());
  }
}

TEST(ScriptStream, LineNotEmptyFollowsTheLastCall) {
  TScriptStream s;
  // Even an empty piece begins the line. At depth 0 it adds no bytes, so the final text still
  // starts with "a".
  s.Emit("");
  EXPECT_TRUE(s.LineNotEmpty);
  s.EmitLn("a");
  EXPECT_FALSE(s.LineNotEmpty);
  s.XMLComment("c");
  EXPECT_TRUE(s.LineNotEmpty);
  s.EmitLn();
  EXPECT_FALSE(s.LineNotEmpty);
  s.XMLOpenTagLn("T");
  EXPECT_FALSE(s.LineNotEmpty);
  s.XMLCloseTagLn("T");
  EXPECT_FALSE(s.LineNotEmpty);
  EXPECT_EQ(s.AsString(), "a\r\n<!-- c --> \r\n<T>\r\n</T>\r\n");
}

TEST(ScriptStream, IndentStrIsTwoBlanksPerLevel) {
  TScriptStream s;
  for (int level : {-1, 0, 1, 3}) {
    s.Indent = level;
    EXPECT_EQ(s.IndentStr(), std::string(level > 0 ? 2 * level : 0, ' ')) << level;
  }
}

// AsString can be repeated without changing anything, while TakeString leaves the writer empty but
// usable. Indent survives it, which is why "b" is still written with two blanks.
TEST(ScriptStream, TakeStringHandsOverTheText) {
  TScriptStream s;
  s.Indent = 1;
  s.EmitLn("a");
  EXPECT_EQ(s.AsString(), "  a\r\n");
  EXPECT_EQ(s.AsString(), "  a\r\n");
  EXPECT_EQ(s.TakeString(), "  a\r\n");
  EXPECT_EQ(s.AsString(), "");
  EXPECT_EQ(s.Size(), 0u);
  s.EmitLn("b");
  EXPECT_EQ(s.AsString(), "  b\r\n");
}

// EmitLn of several pieces and EmitHex write what Emit of each piece and
// EmitLn of the last write: for pieces of every short length, indentation of
// every depth, and a text long enough to grow the buffer many times.
TEST(ScriptStream, EmitLnOfPiecesAndEmitHexWriteWhatEmitWrites) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
  TScriptStream lines;
  TScriptStream pieces;
  for (int round = 0; round < 3000; ++round) {
    const int depth = round % 41;
    const std::string a = letters.substr(0, round % 23);
    // The longest piece b starts at 4 and takes 40 characters, just the 44 that letters holds, so
    // substr never shortens it. Round 7 gives a = "abcdefg" and b = "cdefghi", behind 14 blanks of
    // indentation.
    const std::string b = letters.substr(round % 5, round % 41);
    lines.Indent = pieces.Indent = depth;
    // Odd rounds pass all pieces to one EmitLn; even rounds go through Emit and EmitHex, so both
    // routes alternate within one growing buffer.
    if (round % 2) {
      lines.EmitLn("<", a, b, " />");
    } else {
      lines.Emit("<");
      lines.Emit(a);
      lines.EmitHex(b);
      lines.EmitLn("", " />");
    }
    pieces.Emit("<");
    pieces.Emit(a);
    pieces.Emit(round % 2 ? b : StringConversions::ByteStrToHexStr(b));
    pieces.EmitLn(" />");
    // The sizes are running totals, so this stops at the first round that differs and names it.
    // The contents are compared once, after the loop.
    ASSERT_EQ(lines.Size(), pieces.Size()) << "round " << round;
  }
  EXPECT_EQ(lines.AsString(), pieces.AsString());
}

// A line written in place with BeginLine, the Put routines and EndLine is
// what EmitLn of the same pieces writes, at every depth (the indentation
// is copied whole up to 32 blanks and set byte by byte beyond).
TEST(ScriptStream, LinesInPlaceWriteWhatEmitLnWrites) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
  TScriptStream inPlace;
  TScriptStream pieces;
  for (int round = 0; round < 2000; ++round) {
    const int depth = round % 41;
    const std::string text = letters.substr(round % 7, round % 31);
    const std::string bytes = letters.substr(round % 3, round % 37);
    // The cast comes before the multiplications because the product outgrows 32 bits: round 1999
    // gives about -31.6 billion. Odd rounds are negative and round 0 yields zero.
    const int64_t number = (round % 2 ? -1 : 1) * static_cast<int64_t>(round) * 7919 * round;
    inPlace.Indent = pieces.Indent = depth;
    char* p = inPlace.BeginLine(text.size() + 2 * bytes.size() + 40);
    p = TScriptStream::Put(p, "<");
    p = TScriptStream::PutText(p, text);
    // The literal is exactly 32 characters long, so a read of 32 bytes stays inside it even when
    // the length passed is 0. Only the first round % 33 characters may appear in the line.
    p = TScriptStream::PutPadded(p, "padded and read for 32 bytes....", round % 33);
    p = TScriptStream::PutDecimal(p, number);
    p = Hex::PutDigits(p, bytes);
    // The line end is part of what is put in place here, whereas EmitLn below adds its own.
    inPlace.EndLine(TScriptStream::Put(p, " />\r\n"));
    pieces.EmitLn("<", text, std::string_view("padded and read for 32 bytes....", round % 33),
                  std::to_string(number), StringConversions::ByteStrToHexStr(bytes), " />");
    ASSERT_EQ(inPlace.Size(), pieces.Size()) << "round " << round;
    ASSERT_FALSE(inPlace.LineNotEmpty);
  }
  EXPECT_EQ(inPlace.AsString(), pieces.AsString());
}

TEST(ScriptStream, PutDecimalWritesEveryNumberAsToString) {
  std::vector<uint64_t> numbers = {0, UINT64_MAX, UINT64_MAX - 1};
  // Numbers around each power of ten are where the digit count changes: 100 gives 99, 100, 101,
  // 200 and 909. The bound keeps power *= 10 from wrapping; the last power used is 10^18.
  for (uint64_t power = 1; power <= UINT64_MAX / 10; power *= 10)
    for (uint64_t n : {power - 1, power, power + 1, 2 * power, 9 * power + 9}) numbers.push_back(n);
  // The loop ends when the single bit is shifted out and leaves zero, after 64 values.
  for (uint64_t bits = 1; bits != 0; bits <<= 1) numbers.push_back(bits);
  for (const uint64_t n : numbers) {
    // The longest results have 20 characters, either 20 digits or a sign and 19 digits. No NUL is
    // needed, as the string is built from the start of the buffer and the returned end.
    char out[24];
    EXPECT_EQ(std::string(out, TScriptStream::PutDecimal(out, n)), std::to_string(n));
    // The upper half of the unsigned range becomes negative here: UINT64_MAX turns into -1 and
    // 2^63 into the smallest int64_t, whose magnitude has no positive int64_t.
    const auto s = static_cast<int64_t>(n);
    EXPECT_EQ(std::string(out, TScriptStream::PutDecimal(out, s)), std::to_string(s));
  }
}

// A writer with a limit keeps its text while it fits and from the first
// piece that does not fit on only counts: whatever the pieces, Size is the
// size of the whole text and the text kept is its beginning up to that piece.
TEST(ScriptStream, BeyondItsLimitTheWriterOnlyCounts) {
  // Each round uses every way of writing: whole lines, a line in place, single pieces, hex digits
  // and raw bytes. The limit can thus be reached in different kinds of calls.
  const auto writeAll = [](TScriptStream& s) {
    for (int round = 0; round < 200; ++round) {
      s.Indent = round % 7;
      s.EmitLn("<Tag", std::string(round % 13, 'v'), " />");
      char* p = s.BeginLine(40);
      p = TScriptStream::PutDecimal(p, int64_t{round} * 1000003);
      s.EndLine(TScriptStream::Put(p, " />\r\n"));
      s.Emit("<");
      s.EmitHex(std::string(round % 5, '\xAB'));
      s.Write("w");
      s.EmitLn();
    }
  };
  TScriptStream whole;
  writeAll(whole);
  const std::string text = whole.AsString();
  // The limits run from nothing kept at all, over both sides of 512, to one byte too few and
  // exactly enough for the whole text.
  for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{511}, std::size_t{512},
                            std::size_t{513}, text.size() / 2, text.size() - 1, text.size()}) {
    SCOPED_TRACE(limit);
    TScriptStream limited(limit);
    // Room asked for ahead, even beyond the limit, changes nothing of it.
    limited.Reserve(limit % 2 ? 2 * text.size() : limit);
    writeAll(limited);
    EXPECT_EQ(limited.Size(), text.size());
    const std::string kept = limited.AsString();
    EXPECT_LE(kept.size(), limit);
    EXPECT_EQ(kept, text.substr(0, kept.size()));
    // Only a piece that does not fit ends the kept text; no piece is 40 bytes.
    EXPECT_GT(kept.size() + 40, std::min(limit, text.size()));
  }
}

}  // namespace
