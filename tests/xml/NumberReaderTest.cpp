/*
 * Checks how FormattedStrToNumValue turns attribute text into a 64-bit integer. One table pairs
 * texts with the value they give, the other pairs failing texts with the part of them that the
 * error message quotes. Both run the call under ErrorText, which hands back the raised text, or
 * "<no error>" when nothing was raised.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "XmlTestSupport.h"
#include "xml/Misc2.h"

using xmltest::ErrorText;
using xmltest::Narrow;

namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

struct TNumberCase {
  std::u16string Text;
  int64_t Value;
};

TEST(NumberReader, Converts) {
  // A minus sign negates the 64-bit pattern that the hexadecimal digits give. 0xFFFFFFFFFFFFFFFF
  // is -1, so with a minus it becomes 1, while 0x8000000000000000 is its own negative and stays
  // kMin.
  const TNumberCase cases[] = {
      // Decimal and hexadecimal forms, signs and trailing units.
      {u"12", 12},
      {u"-12", -12},
      {u"007", 7},
      {u"0x1f", 31},
      {u"X1F", 31},
      {u"-0X10", -16},
      {u"12 kWh", 12},
      // Decimal limits and zero.
      {u"0", 0},
      {u"-0", 0},
      {u"9223372036854775807", kMax},
      {u"-9223372036854775808", kMin},
      {u"0009223372036854775807", kMax},
      {u"999999999999999999", 999999999999999999},
      {u"-999999999999999999", -999999999999999999},
      {u"1000000000000000000", 1000000000000000000},
      {u"-1000000000000000000", -1000000000000000000},
      // Hexadecimal prefixes, case and sign.
      {u"0X1F", 31},
      {u"x1f", 31},
      {u"-x10", -16},
      {u"-0x10", -16},
      {u"0xAbCdEf", 0xABCDEF},
      {u"0x0", 0},
      {u"0x7fffffffffffffff", kMax},
      // Sixteen digits are a two's-complement pattern.
      {u"0xFFFFFFFFFFFFFFFF", -1},
      {u"XFFFFFFFFFFFFFFFF", -1},
      {u"0x8000000000000000", kMin},
      {u"-0x8000000000000000", kMin},
      {u"-0xFFFFFFFFFFFFFFFF", 1},
      {u"-0x1", -1},
      {u"0x00000000000000000001", 1},
      {u"0x0000FFFFFFFFFFFFFFFF", -1},
      // Whatever follows the leading run of kept characters is ignored.
      {u"0x1f.5", 31},
      {u"12,5", 12},
      {u"42\"", 42},
      {u"7\u00e9", 7},
      {u"-3+4", -3},
      // A code unit whose low byte is a digit is no digit.
      {u"1\u0131", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Text));
    // An error is caught here and shown as its text, so that a failing row is reported under its
    // own trace. The next line then calls again for the value.
    EXPECT_EQ(ErrorText([&] { FormattedStrToNumValue(c.Text); }), "<no error>");
    EXPECT_EQ(FormattedStrToNumValue(c.Text), c.Value);
  }
}

// The message quotes the kept run and not the input: letters are upper-cased, a leading 0x becomes
// $, and the run stops at the first character that is not kept. "ANY_QTY" gives "A" because N is
// no hexadecimal digit, and "ten" gives nothing. In "-0x" and "00x10" the prefix does not stand at
// the very start, so it stays 0X.
TEST(NumberReader, FailsQuotingTheKeptText) {
  struct {
    std::u16string text;
    const char* kept;
  } const cases[] = {
      // No digits, a sign other than minus, letters after decimal digits.
      {u"0x", "$"},
      {u"0xG", "$"},
      {u"+5", ""},
      {u" 5", ""},
      {u"ten", ""},
      {u"ANY_QTY", "A"},
      {u"1F", "1F"},
      {u"12ab", "12AB"},
      {u"9223372036854775808", "9223372036854775808"},
      // Further failures.
      {u"", ""},
      {u"$1F", ""},
      {u"\uff11\uff12", ""},
      {u"\u0131", ""},
      {u"\u0178", ""},
      {u"-", "-"},
      {u"--1", "--1"},
      {u"1-2", "1-2"},
      {u"-9223372036854775809", "-9223372036854775809"},
      {u"18446744073709551616", "18446744073709551616"},
      {u"99999999999999999999", "99999999999999999999"},
      {u"x", "X"},
      {u"-0x", "-0X"},
      {u"-X", "-X"},
      {u"0x10000000000000000", "$10000000000000000"},
      {u"X10000000000000000", "X10000000000000000"},
      {u"0x-1", "$-1"},
      {u"0x1x", "$1X"},
      {u"0x0x1", "$0X1"},
      {u"00x10", "00X10"},
      {u"1e5", "1E5"},
      {u"abc", "ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(ErrorText([&] { FormattedStrToNumValue(c.text); }),
              std::string("'") + c.kept + "' is not a valid integer value");
  }
}

}  // namespace
