// SML integers: the reader of the TL byte and value bytes, the bytes-to-value
// join, the shortest-form writer and the writers of a given width.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// Checks SML integers in both directions through the root class's routines, using TProbe as the
// element whose name appears in failure texts. A TL byte holds the type in its high nibble (5
// signed, 6 unsigned) and in its low nibble a length that counts the TL byte itself, so two value
// bytes give 53 or 63. Shortest and Read wrap the writer and the reader, and the tables of worked
// bytes pin down the results that the round trips alone could not.
constexpr int64_t Min64 = std::numeric_limits<int64_t>::min();
constexpr int64_t Max64 = std::numeric_limits<int64_t>::max();

std::string Shortest(bool Signed, int64_t Value) {
  TPduWrapper pdu;
  TBase::PutTaggedNumericValueToPdu(Signed, Value, pdu);
  return pdu.TakeBytes();
}

// Reads one integer from the bytes; the value, or the failure.
struct TRead {
  int64_t Value = 0;
  TOutcome Outcome;
  // One more than the bytes consumed: reading 53 00 80 leaves 4.
  int64_t IndexAfter = 0;
};

// Skips leading bytes before the read, so that a failure index can be seen to count from the start
// of the block and not from the integer.
TRead Read(bool Signed, const std::string& Bytes, int64_t Skip = 0) {
  TStringWrapper reader(Bytes);
  reader.NextBytes(Skip);
  const TProbe probe(xmlNull);
  TRead r;
  r.Outcome = OutcomeOf([&] { r.Value = probe.GetTaggedNumericValueFromPdu(Signed, reader); });
  r.IndexAfter = reader.Index();
  return r;
}

struct TWorkedValue {
  int64_t Value;
  const char* SignedForm;
  const char* UnsignedForm;  // null where an unsigned value cannot be negative
};

// Signed 128 needs a leading 00, because 80 alone reads as -128; unsigned it fits one byte. In the
// same way -129 is FF 7F, since 7F alone would be 127.
const TWorkedValue WorkedValues[] = {
    {0, "52 00", "62 00"},
    {5, "52 05", "62 05"},
    {127, "52 7F", "62 7F"},
    {128, "53 00 80", "62 80"},
    {255, "53 00 FF", "62 FF"},
    {256, "53 01 00", "63 01 00"},
    {32768, "54 00 80 00", "63 80 00"},
    {65535, "54 00 FF FF", "63 FF FF"},
    {16711680, "55 00 FF 00 00", "64 FF 00 00"},
    {4294967295, "56 00 FF FF FF FF", "65 FF FF FF FF"},
    {Max64, "59 7F FF FF FF FF FF FF FF", "69 7F FF FF FF FF FF FF FF"},
    {-1, "52 FF", nullptr},
    {-128, "52 80", nullptr},
    {-129, "53 FF 7F", nullptr},
    {-256, "53 FF 00", nullptr},
    {-65281, "54 FF 00 FF", nullptr},
    {Min64, "59 80 00 00 00 00 00 00 00", nullptr},
};

TEST(IntegerCoding, WorkedValuesAreWrittenInTheirShortestForm) {
  for (const auto& w : WorkedValues) {
    EXPECT_EQ(ToHex(Shortest(true, w.Value)), w.SignedForm) << "signed " << w.Value;
    if (w.UnsignedForm) {
      EXPECT_EQ(ToHex(Shortest(false, w.Value)), w.UnsignedForm) << "unsigned " << w.Value;
    }
  }
}

TEST(IntegerCoding, WorkedFormsReadBackToTheirValues) {
  for (const auto& w : WorkedValues) {
    const std::string signedBytes = FromHex(w.SignedForm);
    const TRead s = Read(true, signedBytes);
    EXPECT_EQ(s.Outcome, NoFailure()) << w.SignedForm;
    EXPECT_EQ(s.Value, w.Value) << w.SignedForm;
    EXPECT_EQ(s.IndexAfter, static_cast<int64_t>(signedBytes.size()) + 1) << w.SignedForm;
    if (!w.UnsignedForm) continue;
    const std::string unsignedBytes = FromHex(w.UnsignedForm);
    const TRead u = Read(false, unsignedBytes);
    EXPECT_EQ(u.Outcome, NoFailure()) << w.UnsignedForm;
    EXPECT_EQ(u.Value, w.Value) << w.UnsignedForm;
    EXPECT_EQ(u.IndexAfter, static_cast<int64_t>(unsignedBytes.size()) + 1) << w.UnsignedForm;
  }
}

// The number of value bytes of the shortest form, worked out from the value's
// magnitude rather than from its bytes.
int ShortestLength(bool Signed, int64_t v) {
  // Eight bytes is the fallback and not a loop step, because shifting a 64-bit 1 by 64 bits is
  // undefined.
  for (int n = 1; n < 8; ++n) {
    const int bits = 8 * n;
    if (Signed) {
      // One byte holds -128 to 127, two hold -32768 to 32767.
      const int64_t lo = -(int64_t{1} << (bits - 1));
      const int64_t hi = (int64_t{1} << (bits - 1)) - 1;
      if (v >= lo && v <= hi) return n;
    } else if (static_cast<uint64_t>(v) < (uint64_t{1} << bits)) {
      return n;
    }
  }
  // Negative values written as unsigned also end here, since the cast makes them at least 2^63.
  return 8;
}

TEST(IntegerCoding, EveryPowerOfTwoBoundaryIsShortestAndReadsBack) {
  std::vector<int64_t> values = {0, 1, -1, Min64, Max64, Min64 + 1, Max64 - 1};
  // Stops at 2^62 so that p + 1 and -p - 1 stay inside int64_t; the limits themselves are in the
  // list above.
  for (int k = 0; k < 63; ++k) {
    const int64_t p = int64_t{1} << k;
    for (int64_t v : {p - 1, p, p + 1, -p, -p - 1, -p + 1}) values.push_back(v);
  }
  for (bool isSigned : {true, false}) {
    for (int64_t v : values) {
      const std::string bytes = Shortest(isSigned, v);
      const int n = ShortestLength(isSigned, v);
      ASSERT_EQ(bytes.size(), static_cast<std::size_t>(n) + 1) << v << " signed " << isSigned;
      // The base is 0x51 or 0x61 because the length nibble counts the TL byte too: n = 2 gives
      // 0x53 or 0x63.
      EXPECT_EQ(static_cast<uint8_t>(bytes[0]), (isSigned ? 0x51 : 0x61) + n) << v;
      const TRead r = Read(isSigned, bytes);
      EXPECT_EQ(r.Outcome, NoFailure()) << v;
      EXPECT_EQ(r.Value, v) << v << " signed " << isSigned;
    }
  }
}

struct TReadCase {
  bool Signed;
  const char* Bytes;
  int64_t Value;
};

// Padding does not change a value: 55 FF FF FF 7F is still -129. Unsigned 65 80 00 00 00 is not
// sign-extended, but eight unsigned bytes with the top bit set come out negative, because the
// result is an int64_t.
TEST(IntegerCoding, AcceptsEveryLengthWhetherShortestOrNot) {
  const TReadCase cases[] = {
      {true, "52 FF", -1},
      {true, "53 FF 7F", -129},
      {true, "53 00 80", 128},
      {true, "55 FF FF FF 7F", -129},
      {true, "59 FF FF FF FF FF FF FF FF", -1},
      {true, "59 00 00 00 00 00 00 00 05", 5},
      {false, "62 FF", 255},
      {false, "63 00 05", 5},
      {false, "69 00 00 00 00 00 00 00 05", 5},
      {false, "65 80 00 00 00", 2147483648},
      {false, "69 FF FF FF FF FF FF FF FF", -1},
      {false, "69 80 00 00 00 00 00 00 00", Min64},
  };
  for (const auto& c : cases) {
    const TRead r = Read(c.Signed, FromHex(c.Bytes));
    EXPECT_EQ(r.Outcome, NoFailure()) << c.Bytes;
    EXPECT_EQ(r.Value, c.Value) << c.Bytes;
  }
}

struct TRefusedCase {
  bool Signed;
  const char* Bytes;
};

// Accepted TL bytes run from 52 to 59 or from 62 to 69. A low nibble of 1 leaves no value byte and
// A would mean nine; both fail on the TL byte itself, before the missing value bytes could be
// noticed.
TEST(IntegerCoding, RefusesOtherSignednessAndLengthsOutside1To8) {
  const TRefusedCase cases[] = {
      {true, "62 05"}, {false, "52 05"}, {true, "51"},    {false, "61"},
      {true, "50"},    {false, "60"},    {true, "5A"},    {false, "6A"},
      {true, "5F"},    {false, "6F"},    {true, "D2 05"}, {false, "E2 05"},
      {true, "42 01"}, {false, "72 05"}, {true, "02 05"}, {false, "00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.Signed, FromHex(c.Bytes)).Outcome,
              PduError("\"T_Probe\" illegal TLField at byte index 1", 1))
        << c.Bytes << " signed " << c.Signed;
  }
  // The index counts the bytes consumed from the start of the block.
  EXPECT_EQ(Read(false, FromHex("01 02 52 05"), 2).Outcome,
            PduError("\"T_Probe\" illegal TLField at byte index 3", 3));
}

// The index is the number of bytes that could be consumed: 63 00 promises two value bytes, has
// one, and fails at 2.
TEST(IntegerCoding, ValueBytesCutOffFailAtTheEndOfTheBlock) {
  struct {
    bool Signed;
    const char* Bytes;
    int64_t Skip;
    int64_t Index;
  } const cases[] = {
      {true, "", 0, 0},
      {false, "63 00", 0, 2},
      {false, "62", 0, 1},
      {false, "69 01 02 03", 0, 4},
      {true, "AA BB 59 00", 2, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.Signed, FromHex(c.Bytes), c.Skip).Outcome,
              PduError("Wrong encoding in pdu at byte index " + std::to_string(c.Index), c.Index))
        << c.Bytes;
  }
}

TEST(IntegerCoding, BytesJoinMostSignificantFirstWithSignOrZeroExtension) {
  const TProbe probe(xmlNull);
  EXPECT_EQ(probe.ValueFromByteStr(true, ""), 0);
  EXPECT_EQ(probe.ValueFromByteStr(false, ""), 0);
  EXPECT_EQ(probe.ValueFromByteStr(true, FromHex("80")), -128);
  EXPECT_EQ(probe.ValueFromByteStr(false, FromHex("80")), 128);
  EXPECT_EQ(probe.ValueFromByteStr(true, FromHex("7F FF")), 32767);
  EXPECT_EQ(probe.ValueFromByteStr(true, FromHex("FF 00")), -256);
  EXPECT_EQ(probe.ValueFromByteStr(false, FromHex("FF 00")), 65280);
  EXPECT_EQ(probe.ValueFromByteStr(true, FromHex("01 02 03 04 05 06 07 08")), 0x0102030405060708);
  // The bit pattern is kept, so the unsigned form of 2^64 - 2 reads as -2.
  EXPECT_EQ(probe.ValueFromByteStr(false, FromHex("FF FF FF FF FF FF FF FE")), -2);
  // Nine bytes are refused by length alone, although the leading ones are zero and the value would
  // be 1.
  EXPECT_EQ(
      OutcomeOf([&] { probe.ValueFromByteStr(false, FromHex("00 00 00 00 00 00 00 00 01")); }),
      Plain("\"T_Probe\" too long hex-string"));
}

// No value is refused here: 0x1234 in one byte keeps just 34. The TL byte follows the size, so
// size 4 gives 65 whatever the value needs.
TEST(IntegerCoding, FixedWidthWritesTheLowestBytesUnderTheirTLByte) {
  struct {
    bool Signed;
    int64_t Value;
    int32_t ByteSize;
    const char* Bytes;
  } const cases[] = {
      {false, 5, 4, "65 00 00 00 05"},
      {true, -1, 2, "53 FF FF"},
      {true, 0x1234, 1, "52 34"},
      {false, 0x0102030405060708, 8, "69 01 02 03 04 05 06 07 08"},
      {true, -129, 8, "59 FF FF FF FF FF FF FF 7F"},
      {false, 0x1234, 3, "64 00 12 34"},
      // ByteSize outside 1 to 8 is clamped into that range.
      {false, 0x1234, 0, "62 34"},
      {true, 0x1234, -5, "52 34"},
      {false, 0x0102030405060708, 9, "69 01 02 03 04 05 06 07 08"},
  };
  for (const auto& c : cases) {
    TPduWrapper pdu;
    TBase::PutTaggedNumericValueToPduFixed(c.Signed, c.Value, pdu, c.ByteSize);
    EXPECT_EQ(ToHex(pdu.AsString()), c.Bytes) << c.Value << " size " << c.ByteSize;
  }
}

// Zero still takes one byte, and -1 as unsigned takes eight.
TEST(IntegerCoding, CompactByteStrIsTheShortestFormWithoutItsTLByte) {
  struct {
    bool Signed;
    int64_t Value;
    const char* Bytes;
  } const cases[] = {
      {false, 0, "00"},      {false, 255, "FF"},
      {false, 256, "01 00"}, {false, -1, "FF FF FF FF FF FF FF FF"},
      {true, 0, "00"},       {true, -1, "FF"},
      {true, 128, "00 80"},  {true, -129, "FF 7F"},
      {true, 127, "7F"},     {true, Min64, "80 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToHex(TBase::CompactByteStr(c.Signed, c.Value)), c.Bytes)
        << c.Value << " signed " << c.Signed;
}

}  // namespace
