// The list header of a structure in both directions, and the single
// expected TL byte.
#include <gtest/gtest.h>

#include <string>

#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// Outcomes compare the complete text, so the path with its backslashes and the number in it must
// match exactly.
const std::string AssertionAt204 = "Assertion failure (CommonSrc\\SML\\INFRA\\Base.cpp, line 204)";

// Bytes is the expected header in the form ToHex gives: upper-case digits, with a blank between
// bytes.
struct TEncodeCase {
  int32_t Count;
  const char* Bytes;
};

TEST(StructureHeader, WritesOneByteUpTo15AndTwoBytesUpTo255) {
  // Up to 15 the count sits in the low nibble of a single byte 7x. Above that the first byte is Fx
  // with the high nibble of the count, and the second holds the low nibble: 200 is 0xC8 and
  // becomes FC 08.
  const TEncodeCase cases[] = {{0, "70"},     {1, "71"},      {6, "76"},     {15, "7F"},
                               {16, "F1 00"}, {17, "F1 01"},  {23, "F1 07"}, {31, "F1 0F"},
                               {32, "F2 00"}, {200, "FC 08"}, {255, "FF 0F"}};
  const TProbe probe(xmlNull);
  for (const auto& c : cases) {
    TPduWrapper pdu;
    probe.EncodeSMLSequence(pdu, c.Count);
    EXPECT_EQ(ToHex(pdu.AsString()), c.Bytes) << "count " << c.Count;
  }
}

TEST(StructureHeader, CountOutside0To255IsAnAssertionFailureAndWritesNothing) {
  const TProbe probe(xmlNull);
  for (int32_t count : {256, 1000, -1}) {
    TPduWrapper pdu;
    // The marker byte shows that the count is checked before anything is appended: a refused call
    // must leave just AA.
    pdu.AppendByte(0xAA);
    EXPECT_EQ(OutcomeOf([&] { probe.EncodeSMLSequence(pdu, count); }), Plain(AssertionAt204))
        << "count " << count;
    EXPECT_EQ(ToHex(pdu.AsString()), "AA") << "count " << count;
  }
}

TEST(StructureHeader, EveryWrittenHeaderReadsBackToItsCount) {
  const TProbe probe(xmlNull);
  // This covers both header sizes, with the change from one byte to two at 16. No byte may remain,
  // which proves that the reader took the second byte as well.
  for (int32_t count = 0; count <= 255; ++count) {
    TPduWrapper pdu;
    probe.EncodeSMLSequence(pdu, count);
    const std::string bytes = pdu.TakeBytes();
    TStringWrapper reader(bytes);
    EXPECT_EQ(OutcomeOf([&] { probe.ExpectSMLSequence(reader, count); }), NoFailure())
        << "count " << count;
    EXPECT_EQ(reader.RemainingBytes(), 0) << "count " << count;
  }
}

// One header to read. The reader's index starts at 1, so a header of one byte leaves it at 2. The
// index in an error is instead the number of bytes read so far, 0 if there were none.
struct TExpectCase {
  const char* Name;
  int32_t Expected;
  const char* Bytes;
  TOutcome Outcome;
  int64_t IndexAfter;  // reader index after a success
};

// Must stand above HeaderCases, which appends to it: objects at namespace scope in one file are
// initialized in the order of their definitions.
const std::string WrongNumber = "\"T_Probe\" : Wrong number of elements. Expected=";

// The count is put together from the low nibbles, so F6 00 is 6 * 16 + 0 = 96. The type bits are
// checked in the first byte only, which is why F0 16 still reads as 6 while E6 00 is refused. A
// second byte with its top bit set, as in F0 86, announces a third and is refused.
const TExpectCase HeaderCases[] = {
    TExpectCase{"OneByte", 6, "76 99", NoFailure(), 2},
    TExpectCase{"TwoBytesWhereOneWouldDo", 6, "F0 06 99", NoFailure(), 3},
    TExpectCase{"SecondByteTypeBitsIgnored", 6, "F0 16", NoFailure(), 3},
    TExpectCase{"SecondByteAllTypeBitsIgnored", 6, "F0 76", NoFailure(), 3},
    TExpectCase{"Empty", 0, "70", NoFailure(), 2},
    TExpectCase{"Fifteen", 15, "7F", NoFailure(), 2},
    TExpectCase{"TwentyThree", 23, "F1 07", NoFailure(), 3},
    TExpectCase{"Largest", 255, "FF 0F", NoFailure(), 3},
    TExpectCase{"FewerElements", 6, "75", PduError(WrongNumber + "6, found=5. at byte index 1", 1),
                0},
    TExpectCase{"TwoByteCountDiffers", 23, "77",
                PduError(WrongNumber + "23, found=7. at byte index 1", 1), 0},
    TExpectCase{"HighNibbleCountsSixteen", 6, "F6 00",
                PduError(WrongNumber + "6, found=96. at byte index 2", 2), 0},
    TExpectCase{"UnsignedTypeIsNoList", 6, "66",
                PduError("\"T_Probe\" : illegal Sequence TLField 0x66 at byte index 1", 1), 0},
    TExpectCase{"OctetStringTypeIsNoList", 6, "06",
                PduError("\"T_Probe\" : illegal Sequence TLField 0x06 at byte index 1", 1), 0},
    TExpectCase{"HexDigitsUpperCase", 6, "AB",
                PduError("\"T_Probe\" : illegal Sequence TLField 0xAB at byte index 1", 1), 0},
    TExpectCase{"TypeBitsOfFirstByteCount", 6, "E6 00",
                PduError("\"T_Probe\" : illegal Sequence TLField 0xE6 at byte index 1", 1), 0},
    TExpectCase{"ThirdHeaderByte", 6, "F0 86",
                PduError("\"T_Probe\" TLField too long at byte index 2", 2), 0},
    TExpectCase{"NoByte", 6, "", PduError("Wrong encoding in pdu at byte index 0", 0), 0},
    TExpectCase{"SecondByteMissing", 6, "F0", PduError("Wrong encoding in pdu at byte index 1", 1),
                0},
};

TEST(StructureHeaderRead, AcceptsOrRefusesWithTextAndIndex) {
  for (const TExpectCase& c : HeaderCases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = FromHex(c.Bytes);
    TStringWrapper reader(bytes);
    const TProbe probe(xmlNull);
    EXPECT_EQ(OutcomeOf([&] { probe.ExpectSMLSequence(reader, c.Expected); }), c.Outcome);
    // The index is defined only for a success; the 0 in the failing rows is a filler that is not
    // compared.
    if (c.Outcome.Kind == TOutcome::okNone) {
      EXPECT_EQ(reader.Index(), c.IndexAfter);
    }
  }
}

TEST(StructureHeader, ByteIndexCountsFromTheStartOfTheBlock) {
  const std::string bytes = FromHex("01 02 03 F0 86");
  TStringWrapper reader(bytes);
  // The three bytes skipped here still count, so the error at the second header byte reports 5 and
  // not 2.
  reader.NextBytes(3);
  const TProbe probe(xmlNull);
  EXPECT_EQ(OutcomeOf([&] { probe.ExpectSMLSequence(reader, 6); }),
            PduError("\"T_Probe\" TLField too long at byte index 5", 5));
}

// Expected is the one byte that is accepted, Bytes the input as hex text.
struct TTLFieldCase {
  uint8_t Expected;
  const char* Bytes;
  TOutcome Outcome;
};

TEST(ExpectedTLByte, PassesOnTheByteAndNamesBothBytesOtherwise) {
  // The wrong byte has been read when the error is raised, hence index 1. Both bytes appear as two
  // upper-case digits: 0x0A keeps its leading zero, and input written as "ab" is reported as 0xAB.
  const TTLFieldCase cases[] = {
      {0x42, "42", NoFailure()},
      {0x42, "52",
       PduError("\"T_Probe\" wrong TLField. Expected=0x42, found=0x52 at byte index 1", 1)},
      {0x42, "ab",
       PduError("\"T_Probe\" wrong TLField. Expected=0x42, found=0xAB at byte index 1", 1)},
      {0x0A, "0B",
       PduError("\"T_Probe\" wrong TLField. Expected=0x0A, found=0x0B at byte index 1", 1)},
      {0x42, "", PduError("Wrong encoding in pdu at byte index 0", 0)},
  };
  const TProbe probe(xmlNull);
  for (const auto& c : cases) {
    const std::string bytes = FromHex(c.Bytes);
    TStringWrapper reader(bytes);
    EXPECT_EQ(OutcomeOf([&] { probe.ExpectTLField(reader, c.Expected); }), c.Outcome)
        << "bytes " << c.Bytes;
    if (c.Outcome.Kind == TOutcome::okNone) {
      // Exactly one byte was consumed.
      EXPECT_EQ(reader.Index(), 2);
    }
  }
}

}  // namespace
