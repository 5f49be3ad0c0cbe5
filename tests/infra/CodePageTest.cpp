#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "ByteStrings.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"

namespace {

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
      {0x8A, 0x0160},
      {0x8C, 0x0152},
      {0x8E, 0x017D},
      {0x91, 0x2018},
      {0x92, 0x2019},
      {0x96, 0x2013},
      {0x99, 0x2122},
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
  for (unsigned b = 0xA0; b <= 0xFF; ++b) EXPECT_EQ(AnsiCharToWide(static_cast<uint8_t>(b)), b);
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
  // U+0080 and U+009F are C1 controls whose bytes carry other characters.
  const char16_t lacking[] = {0x0080, 0x0082, 0x009F, 0x0100, 0x0141, 0x20AD, 0xD800, 0xFFFF};
  for (char16_t c : lacking) EXPECT_EQ(WideToAnsi(std::u16string(1, c)), "?") << unsigned(c);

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

}  // namespace
