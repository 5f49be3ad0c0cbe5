#include <gtest/gtest.h>

#include <string>

#include "support/Format.h"

TEST(Format, FillsTheFormatLikePrintf) {
  const std::string longName(300, 'N');
  struct {
    std::string got;
    std::string expected;
  } const cases[] = {
      {Format("'%s' unknown identifier", "Foo"), "'Foo' unknown identifier"},
      {Format("Start tag \"%s\" expected", "GroupNo"), "Start tag \"GroupNo\" expected"},
      {Format("%s at byte index %d", "x", -1), "x at byte index -1"},
      {Format("%s", ""), ""},
      {Format("no placeholder"), "no placeholder"},
      // Texts are not cut, whatever their length.
      {Format("'%s' unknown identifier", longName.c_str()),
       "'" + longName + "' unknown identifier"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, Hex2GivesTwoUpperCaseDigitsOfTheLowByte) {
  struct {
    unsigned byte;
    const char* text;
  } const cases[] = {{0x00, "00"}, {0x0A, "0A"}, {0x7E, "7E"}, {0xFF, "FF"}, {0x1AB, "AB"}};
  for (const auto& c : cases) EXPECT_EQ(Hex2(c.byte), c.text) << c.byte;
}
