// The BER bit string and graphic string routines of the element root.
#include <gtest/gtest.h>

#include <string>

#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// Checks how text of 0 and 1 digits becomes a BER bit string and how short text becomes a graphic
// string, comparing the bytes as hex. The failure cases run inside OutcomeOf, which turns an
// exception into a comparable outcome. The text built here holds the source path and line, so the
// expected numbers (108 for a bad character, 115 for a bit count) must follow when those
// assertions move in Base.cpp.
std::string AssertionAt(int Line) {
  return "Assertion failure (CommonSrc\\SML\\INFRA\\Base.cpp, line " + std::to_string(Line) + ")";
}

// The first byte counts the unused-bits byte plus the data bytes. Seventeen digits fill three data
// bytes and leave 7 bits over, giving 04 07 AA 01 80; blanks and tabs count for nothing.
TEST(BERBitString, PacksBitsFromTheTopAndStatesLengthAndUnusedBits) {
  struct {
    const char16_t* Src;
    const char* Bytes;
  } const cases[] = {
      {u"101", "02 05 A0"},
      {u"", "01 00"},
      {u"1", "02 07 80"},
      {u"0", "02 07 00"},
      {u"10101010", "02 00 AA"},
      {u"111111111", "03 07 FF 80"},
      {u"1 0\t1", "02 05 A0"},
      {u" \t ", "01 00"},
      {u"1010 1010 0000 0001 1", "04 07 AA 01 80"},
      {u"0000000000000000", "03 00 00 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToHex(TBase::PackBERBitString(c.Src, -1)), c.Bytes);
}

// An expected count of 0 is a real check, while -1 switches checking off; blanks are left out of
// the count.
TEST(BERBitString, ExpectedBitCountIsChecked) {
  EXPECT_EQ(ToHex(TBase::PackBERBitString(u"1 0 1", 3)), "02 05 A0");
  EXPECT_EQ(ToHex(TBase::PackBERBitString(u"", 0)), "01 00");
  EXPECT_EQ(OutcomeOf([] { TBase::PackBERBitString(u"101", 4); }), Plain(AssertionAt(115)));
  EXPECT_EQ(OutcomeOf([] { TBase::PackBERBitString(u"101", 0); }), Plain(AssertionAt(115)));
}

TEST(BERBitString, AnyCharacterButDigitsBlankAndTabIsAnAssertionFailure) {
  for (const char16_t* src : {u"102", u"1x", u"1\r\n0", u"1,0", u"\u0661"})
    EXPECT_EQ(OutcomeOf([&] { TBase::PackBERBitString(src, -1); }), Plain(AssertionAt(108)));
  // The character check comes before the bit count.
  EXPECT_EQ(OutcomeOf([] { TBase::PackBERBitString(u"12", 2); }), Plain(AssertionAt(108)));
}

TEST(BERBitString, EncodeAppendsWithOrWithoutTag) {
  std::string pdu = FromHex("AB");
  TBase::EncodeBitStringByteStr(u"101", pdu, true, -1);
  EXPECT_EQ(ToHex(pdu), "AB 03 02 05 A0");
  TBase::EncodeBitStringByteStr(u"1", pdu, false, 1);
  EXPECT_EQ(ToHex(pdu), "AB 03 02 05 A0 02 07 80");

  std::string failing = FromHex("AB");
  EXPECT_EQ(OutcomeOf([&] { TBase::EncodeBitStringByteStr(u"1", failing, false, 2); }),
            Plain(AssertionAt(115)));
}

TEST(GraphicString, AppendsTagLengthAndText) {
  std::string pdu = FromHex("AB");
  TBase::EncodeGraphicByteStr("abc", pdu, true);
  EXPECT_EQ(ToHex(pdu), "AB 13 03 61 62 63");
  TBase::EncodeGraphicByteStr("", pdu, false);
  EXPECT_EQ(ToHex(pdu), "AB 13 03 61 62 63 00");
  std::string plain;
  // The hex escape ends at z, so this is two characters, and byte 0x80 is copied unchanged.
  TBase::EncodeGraphicByteStr("\x80z", plain, false);
  EXPECT_EQ(ToHex(plain), "02 80 7A");
}

// One length byte holds at most 255, and the refusal must come before the tag is appended.
TEST(GraphicString, TakesUpTo255CharactersAndRefusesMore) {
  std::string pdu;
  TBase::EncodeGraphicByteStr(std::string(255, 'x'), pdu, true);
  ASSERT_EQ(pdu.size(), 257u);
  EXPECT_EQ(ToHex(pdu.substr(0, 3)), "13 FF 78");

  std::string refused = FromHex("AB");
  EXPECT_EQ(OutcomeOf([&] { TBase::EncodeGraphicByteStr(std::string(256, 'x'), refused, true); }),
            Plain("EncodeGraphicByteStr: text longer than 255 characters"));
  EXPECT_EQ(ToHex(refused), "AB");
}

}  // namespace
