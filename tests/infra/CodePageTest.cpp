#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "ByteStrings.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

#if defined(_WIN32)
// The cases below are Windows-1252; on Windows they go through the system's code page.
TEST(CodePage, SystemCodePageIs1252) {
  EXPECT_EQ(GetACP(), 1252u) << "run the tests in a Windows-1252 setting (Wine: LC_ALL=C.UTF-8)";
}
#endif

std::string AllBytes() {
  std::string all;
  for (unsigned b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  return all;
}

TEST(CodePage, EveryByteMapsToADistinctCodeUnitAndBack) {
  const std::string all = AllBytes();
  const std::u16string wide = AnsiToWide(all);
  ASSERT_EQ(wide.size(), 256u);
  std::set<char16_t> seen;
  for (unsigned b = 0; b < 256; ++b) {
    EXPECT_EQ(wide[b], AnsiCharToWide(static_cast<uint8_t>(b))) << b;
    EXPECT_TRUE(seen.insert(wide[b]).second) << "byte " << b << " shares its code unit";
  }
  EXPECT_EQ(WideToAnsi(wide), all);
}

// Windows-1252 has one byte a character, ASCII as ASCII: the XML reader
// reads such text in place, and an octet string's text form takes each
// byte through the code page and back, which gives the byte itself.
TEST(CodePage, IsSingleByteAndEveryByteComesBackAsItself) {
  EXPECT_TRUE(AnsiIsSingleByte());
  const std::string all = AllBytes();
  EXPECT_EQ(AnsiToAnsi(all), WideToAnsi(AnsiToWide(all)));
  EXPECT_EQ(AnsiToAnsi(all), all);
  EXPECT_EQ(AnsiToAnsi(""), "");
}

TEST(CodePage, KnownMappings) {
  struct TCase {
    uint8_t Byte;
    char16_t Wide;
  };
  const TCase cases[] = {
      {0x00, 0x0000},
      {0x41, 0x0041},
      {0x7F, 0x007F},
      {0x80, 0x20AC},  // euro sign
      {0x82, 0x201A},
      {0x83, 0x0192},
      {0x84, 0x201E},
      {0x85, 0x2026},
      {0x86, 0x2020},
      {0x87, 0x2021},
      {0x88, 0x02C6},
      {0x89, 0x2030},
      {0x8A, 0x0160},
      {0x8B, 0x2039},
      {0x8C, 0x0152},
      {0x8E, 0x017D},
      {0x91, 0x2018},
      {0x92, 0x2019},
      {0x93, 0x201C},
      {0x94, 0x201D},
      {0x95, 0x2022},
      {0x96, 0x2013},
      {0x97, 0x2014},
      {0x98, 0x02DC},
      {0x99, 0x2122},
      {0x9A, 0x0161},
      {0x9B, 0x203A},
      {0x9C, 0x0153},
      {0x9E, 0x017E},
      {0x9F, 0x0178},  // Y with diaeresis
      // The five bytes the code page leaves undefined keep their own number.
      {0x81, 0x0081},
      {0x8D, 0x008D},
      {0x8F, 0x008F},
      {0x90, 0x0090},
      {0x9D, 0x009D},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.Byte));
    EXPECT_EQ(AnsiCharToWide(c.Byte), c.Wide);
    EXPECT_EQ(WideToAnsi(std::u16string(1, c.Wide)), std::string(1, static_cast<char>(c.Byte)));
  }
  // Every other byte is the code unit of the same number, both ways.
  for (unsigned b = 0; b < 256; ++b) {
    if (b >= 0x80 && b < 0xA0) continue;
    EXPECT_EQ(AnsiCharToWide(static_cast<uint8_t>(b)), b);
    EXPECT_EQ(WideToAnsi(std::u16string(1, static_cast<char16_t>(b))),
              std::string(1, static_cast<char>(b)));
  }
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
  // U+0080 and U+009F are C1 controls whose bytes carry other characters; a
  // best-fit conversion would turn the letters, the slash, the space and the
  // fullwidth A into ASCII look-alikes.
  const char16_t lacking[] = {0x0080, 0x0082, 0x009F, 0x0100, 0x0107, 0x0141, 0x20AD,
                              0x2215, 0x3000, 0xFF21, 0xD800, 0xDC00, 0xFFFF};
  for (char16_t c : lacking) EXPECT_EQ(WideToAnsi(std::u16string(1, c)), "?") << unsigned(c);
  // A character beyond 16 bits takes two code units, and each becomes '?'.
  EXPECT_EQ(WideToAnsi(u"x\U0001F600y"), "x??y");

  const std::u16string mixed = {u'a', 0x20AC, 0x0100, u'\0', 0x00E9, u'?'};
  EXPECT_EQ(WideToAnsi(mixed), Bytes({'a', 0x80, '?', 0x00, 0xE9, '?'}));
}

TEST(CodePage, TextKeepsItsLengthAndZeroCharacters) {
  EXPECT_EQ(AnsiToWide(""), u"");
  EXPECT_EQ(WideToAnsi(u""), "");
  const std::string text = Bytes({'<', 0x00, 0x80, 'A', 0xFF});
  const std::u16string wide = AnsiToWide(text);
  EXPECT_EQ(wide, (std::u16string{u'<', u'\0', 0x20AC, u'A', 0x00FF}));
  EXPECT_EQ(WideToAnsi(wide), text);
}

// Texts are widened in blocks: a mapped byte must be found wherever it stands,
// in a block of plain bytes, at a block's edges or in the tail after the blocks.
TEST(CodePage, MappedBytesAnywhereInALongText) {
  for (std::size_t length = 1; length <= 50; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      for (uint8_t mapped : {0x80, 0x9F}) {
        std::string text(length, 'x');
        text[at] = static_cast<char>(mapped);
        std::u16string expected(length, u'x');
        expected[at] = AnsiCharToWide(mapped);
        EXPECT_EQ(AnsiToWide(text), expected) << "length " << length << ", byte at " << at;
      }
    }
  }
  // Bytes on either side of the mapped range stay what they are.
  std::string edges;
  for (int i = 0; i < 17; ++i) edges.push_back(static_cast<char>(i % 2 ? 0xA0 : 0x7F));
  std::u16string expected;
  for (char c : edges) expected.push_back(static_cast<uint8_t>(c));
  EXPECT_EQ(AnsiToWide(edges), expected);
}

}  // namespace
