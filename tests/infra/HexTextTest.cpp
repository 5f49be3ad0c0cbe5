#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "ByteStrings.h"
#include "CommonSrc/SML/INFRA/Misc.h"
#include "CommonSrc/SML/INFRA/StringConversions.h"

namespace {

// The hex routines stand under two names; every case runs through both.
struct THexRoutines {
  const char* Name;
  std::string (*ByteStrToHexStr)(std::string_view);
  uint8_t (*H1)(char16_t);
  uint8_t (*H2)(char16_t, char16_t);
  std::string (*HexStrToByteStr)(std::u16string_view);
};

const THexRoutines Routines[] = {
    THexRoutines{"StringConversions", StringConversions::ByteStrToHexStr, StringConversions::H1,
                 StringConversions::H2, StringConversions::HexStrToByteStr},
    THexRoutines{"Misc", Misc::ByteStrToHexStr, Misc::H1, Misc::H2, Misc::HexStrToByteStr},
};

// The text of the plain error that f raises, or "" when it raises none.
template <class F>
std::string PlainErrorOf(F&& f) {
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(HexText, ByteStrToHexStrWritesTwoUpperCaseDigitsPerByte) {
  for (const THexRoutines& r : Routines) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(r.ByteStrToHexStr(""), "");
    EXPECT_EQ(r.ByteStrToHexStr(Bytes({0x00})), "00");
    EXPECT_EQ(r.ByteStrToHexStr(Bytes({0x0A, 0x1B, 0x7F, 0x80, 0xAB, 0xFF})), "0A1B7F80ABFF");
    EXPECT_EQ(r.ByteStrToHexStr("abc"), "616263");
  }
}

TEST(HexText, H1AcceptsHexDigitsOfEitherCase) {
  for (const THexRoutines& r : Routines) {
    SCOPED_TRACE(r.Name);
    const std::u16string digits = u"0123456789ABCDEFabcdef";
    const uint8_t values[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                              11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_EQ(r.H1(digits[i]), values[i]) << i;
  }
}

TEST(HexText, H1RejectsEveryOtherCharacter) {
  for (const THexRoutines& r : Routines) {
    SCOPED_TRACE(r.Name);
    // Neighbours of the digit ranges, blanks and line ends, and characters whose
    // low byte is a digit.
    const char16_t others[] = {u'/',      u':',      u'@',      u'G',     u'`',  u'g',
                               u' ',      u'\t',     u'\r',     u'\n',    u'\0', u'x',
                               u'\u0130', u'\u0141', u'\uFF10', u'\u00E1'};
    for (char16_t c : others) {
      SCOPED_TRACE(static_cast<unsigned>(c));
      EXPECT_EQ(PlainErrorOf([&] { r.H1(c); }), "Illegal hex-character");
    }
  }
}

TEST(HexText, H2CombinesHighAndLowDigit) {
  for (const THexRoutines& r : Routines) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(r.H2(u'0', u'0'), 0x00);
    EXPECT_EQ(r.H2(u'0', u'a'), 0x0A);
    EXPECT_EQ(r.H2(u'A', u'0'), 0xA0);
    EXPECT_EQ(r.H2(u'f', u'F'), 0xFF);
    EXPECT_EQ(r.H2(u'7', u'e'), 0x7E);
    EXPECT_EQ(PlainErrorOf([&] { r.H2(u'1', u'g'); }), "Illegal hex-character");
    EXPECT_EQ(PlainErrorOf([&] { r.H2(u'g', u'1'); }), "Illegal hex-character");
  }
}

struct THexStrCase {
  std::u16string Input;
  std::string Bytes;  // the result, when Error is empty
  const char* Error;
};

TEST(HexText, HexStrToByteStrReadsPairsSkippingBlanks) {
  for (const THexRoutines& r : Routines) {
    SCOPED_TRACE(r.Name);
    const char* missing = "HexStrToByteStr: Hex-character missing";
    const char* illegal = "Illegal hex-character";
    const THexStrCase cases[] = {
        {u"", "", ""},
        {u"   ", "", ""},
        {u"0a1b", Bytes({0x0A, 0x1B}), ""},
        {u"0A1B", Bytes({0x0A, 0x1B}), ""},
        {u"00FF", Bytes({0x00, 0xFF}), ""},
        {u" 0a 1b  ", Bytes({0x0A, 0x1B}), ""},
        {u"0 1", Bytes({0x01}), ""},  // the digits of a byte may stand apart
        {u"  f   f ", Bytes({0xFF}), ""},
        {u"abc", "", missing},
        {u"1", "", missing},
        {u"12 3  ", "", missing},
        {u"g", "", missing},  // a lone last digit is never converted
        {u"0g", "", illegal},
        {u"g0", "", illegal},
        {u"0g1", "", illegal},  // a bad earlier pair is reported before the missing digit
        {u"00zz1", "", illegal},
        {u"0\t1", "", illegal},  // only 0x20 is a blank
        {u"0\r\n1", "", illegal},
        {u"0x12", "", illegal},  // no prefix is taken here
        {u"\u0130\u0130", "", illegal},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Input.begin(), c.Input.end()));
      std::string result;
      const std::string error = PlainErrorOf([&] { result = r.HexStrToByteStr(c.Input); });
      EXPECT_EQ(error, c.Error);
      if (*c.Error == '\0') {
        EXPECT_EQ(result, c.Bytes) << ToHex(result);
      }
    }
  }
}

// One case of the table; a fatal failure ends this case only.
void ExpectEveryByteSurvivesTheRoundTrip(const THexRoutines& r) {
  std::string all;
  for (unsigned b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string hex = r.ByteStrToHexStr(all);
  ASSERT_EQ(hex.size(), 512u);
  EXPECT_EQ(r.HexStrToByteStr(std::u16string(hex.begin(), hex.end())), all);
}

TEST(HexText, EveryByteSurvivesTheRoundTrip) {
  for (const THexRoutines& r : Routines) {
    SCOPED_TRACE(r.Name);
    ExpectEveryByteSurvivesTheRoundTrip(r);
  }
}

}  // namespace
