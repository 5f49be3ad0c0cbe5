/*
 * Exercises TStringWrapper, a reader that walks a byte string from front to back and throws
 * EPduError when a read cannot be met. Two numbers run through the tests: Index(), the one-based
 * position of the next byte, and the error index, the count of bytes consumed so far, which is
 * Index() - 1. Failures are caught by PduFailureOf and compared as values. ExpectPduFailure adds
 * the demand that the position has not moved, so cases where a failing call does consume bytes
 * check Index() themselves. The bulk reads are tested by running a second reader over the same
 * bytes with simpler calls and comparing results, errors and positions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ByteStrings.h"
#include "CommonSrc/SML/INFRA/StringWrapper.h"

namespace {

// What a caught EPduError carried, copied out so that it can be checked after the handler has
// ended.
struct TFailure {
  std::string Text;
  int64_t ErrorIndex;
};

// Runs f and returns its EPduError as a value, or nullopt when f returns normally. Any other
// exception type passes through and fails the test that called it.
template <class F>
std::optional<TFailure> PduFailureOf(F&& f) {
  try {
    f();
  } catch (const EPduError& e) {
    return TFailure{e.what(), e.ErrorIndex};
  }
  return std::nullopt;
}

// Checks that f fails with the given text and index and leaves Index where it was.
template <class F>
void ExpectPduFailure(TStringWrapper& r, const std::string& Text, int64_t ErrorIndex, F&& f) {
  // Taken before f runs, since f works on this same reader.
  const int64_t before = r.Index();
  const auto failure = PduFailureOf(f);
  // Must be fatal because the next lines dereference failure. It leaves only this helper, so the
  // calling test goes on with its next check.
  ASSERT_TRUE(failure.has_value()) << "no EPduError, expected: " << Text;
  EXPECT_EQ(failure->Text, Text);
  EXPECT_EQ(failure->ErrorIndex, ErrorIndex);
  EXPECT_EQ(r.Index(), before);
}

TEST(PduReader, EmptyBlockFailsEveryReadAtIndexZero) {
  const std::string data;
  TStringWrapper r(data);
  // Index is one-based, so a reader over nothing already stands one past the end, with zero bytes
  // consumed.
  EXPECT_EQ(r.Index(), 1);
  EXPECT_EQ(r.RemainingBytes(), 0);
  EXPECT_EQ(r.FirstPosInCRC, 0);
  EXPECT_TRUE(r.WrappedString().empty());

  const std::string text = "Wrong encoding in pdu at byte index 0";
  ExpectPduFailure(r, text, 0, [&] { r.NextByte(); });
  ExpectPduFailure(r, text, 0, [&] { r.Inspect(); });
  ExpectPduFailure(r, text, 0, [&] { r.ExpectByte(0x00); });
  ExpectPduFailure(r, text, 0, [&] { r.Item(1); });
  ExpectPduFailure(r, text, 0, [&] { r.NextBytes(1); });
}

TEST(PduReader, WalksTwoBytesAndStopsAtTheEnd) {
  const std::string data = Bytes({0x76, 0x05});
  TStringWrapper r(data);
  EXPECT_EQ(r.Inspect(), 0x76);
  EXPECT_EQ(r.Inspect(), 0x76);
  EXPECT_EQ(r.Index(), 1);
  EXPECT_EQ(r.RemainingBytes(), 2);

  EXPECT_EQ(r.NextByte(), 0x76);
  EXPECT_EQ(r.Index(), 2);
  EXPECT_EQ(r.RemainingBytes(), 1);
  EXPECT_EQ(r.NextByte(), 0x05);
  EXPECT_EQ(r.Index(), 3);
  EXPECT_EQ(r.RemainingBytes(), 0);

  // A failed read does not advance, so the index is the number of bytes there were.
  const std::string text = "Wrong encoding in pdu at byte index 2";
  ExpectPduFailure(r, text, 2, [&] { r.NextByte(); });
  ExpectPduFailure(r, text, 2, [&] { r.Inspect(); });
  ExpectPduFailure(r, text, 2, [&] { r.NextByte(); });
  EXPECT_EQ(r.Index(), 3);
  EXPECT_EQ(r.RemainingBytes(), 0);
}

TEST(PduReader, BytesAreUnsignedAndZeroBytesCount) {
  const std::string data = Bytes({0x00, 0x7F, 0x80, 0xFF, 0x00});
  TStringWrapper r(data);
  EXPECT_EQ(r.RemainingBytes(), 5);
  const std::vector<uint8_t> expected = {0x00, 0x7F, 0x80, 0xFF, 0x00};
  // Item is asked for the byte about to be read, so all three accessors must agree before NextByte
  // moves on. Taken as signed, 0x80 would come out as -128 and 0xFF as -1.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.Item(static_cast<int64_t>(i) + 1), expected[i]) << "Item " << i + 1;
    EXPECT_EQ(r.Inspect(), expected[i]) << "byte " << i + 1;
    EXPECT_EQ(r.NextByte(), expected[i]) << "byte " << i + 1;
  }
  EXPECT_EQ(r.RemainingBytes(), 0);
}

TEST(PduReader, ItemIsOneBasedAndConsumesNothing) {
  const std::string data = Bytes({0x76, 0x05, 0x01});
  TStringWrapper r(data);
  // With one byte consumed, the expected error index 1 differs from every bad index tried below.
  r.NextByte();
  EXPECT_EQ(r.Item(1), 0x76);
  EXPECT_EQ(r.Item(3), 0x01);
  EXPECT_EQ(r.Index(), 2);
  // Out of range: the index reported is the count consumed, not the index asked for.
  for (int64_t bad : {4, 100, 0, -1})
    ExpectPduFailure(r, "Wrong encoding in pdu at byte index 1", 1, [&] { r.Item(bad); });
}

// One ExpectByte call after Skip single reads. A mismatch consumes the wrong byte and counts it:
// after 11 skipped bytes the error index is 12 and Index() ends at 13.
struct TExpectCase {
  std::string Data;
  int64_t Skip;  // bytes consumed before ExpectByte
  uint8_t Value;
  const char* Text;  // nullptr: the byte matches
  int64_t ErrorIndex;
  int64_t IndexAfter;
};

TEST(PduReader, ExpectByteNamesBothBytesAndCountsTheWrongOne) {
  // Eleven zeros, the wrong byte 0x71 as the twelfth, and one byte behind it, so the reported 12
  // is not simply the length of the data.
  std::string twelve(11, '\0');
  twelve += Bytes({0x71, 0x00});
  const TExpectCase cases[] = {
      {twelve, 11, 0x72, "Expected 0x72 found 0x71 at byte index 12", 12, 13},
      {Bytes({0xFF}), 0, 0x0A, "Expected 0x0A found 0xFF at byte index 1", 1, 2},
      {Bytes({0x76, 0x01}), 1, 0x00, "Expected 0x00 found 0x01 at byte index 2", 2, 3},
      {Bytes({0x72}), 0, 0x72, nullptr, 0, 2},
      {Bytes({0x76, 0x00}), 1, 0x00, nullptr, 0, 3},
      // Past the end it is the reader's own fault, and nothing is consumed.
      {Bytes({0x72}), 1, 0x72, "Wrong encoding in pdu at byte index 1", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToHex(c.Data) + " skip " + std::to_string(c.Skip));
    TStringWrapper r(c.Data);
    for (int64_t i = 0; i < c.Skip; ++i) r.NextByte();
    const auto failure = PduFailureOf([&] { r.ExpectByte(c.Value); });
    if (c.Text == nullptr) {
      // The message is built only when the check fails, which is when failure holds a value, so
      // the dereference never meets an empty optional.
      EXPECT_FALSE(failure.has_value()) << failure->Text;
    } else {
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->Text, c.Text);
      EXPECT_EQ(failure->ErrorIndex, c.ErrorIndex);
    }
    EXPECT_EQ(r.Index(), c.IndexAfter);
  }
}

TEST(PduReader, RaiseExceptionAppendsTheConsumedCount) {
  const std::string data = Bytes({0x76, 0x05, 0x01});
  TStringWrapper r(data);
  r.NextByte();
  // An inspected byte is not counted.
  EXPECT_EQ(r.Inspect(), 0x05);
  const std::string text = "\"T_Test\" : Wrong number of elements. Expected=3, found=5.";
  ExpectPduFailure(r, text + " at byte index 1", 1, [&] { r.RaiseException(text); });
  // The caller's text is taken literally, never as a format.
  ExpectPduFailure(r, "100% %s %d at byte index 1", 1, [&] { r.RaiseException("100% %s %d"); });

  // The fault is a plain error as well, with the same text.
  try {
    // The earlier raises consumed nothing, so the count is still 1.
    r.RaiseException("illegal Tag -1");
    FAIL() << "RaiseException returned";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "illegal Tag -1 at byte index 1");
  }
}

// NextBytes(n) must give what n calls of NextByte give, and fail exactly as they would.
TEST(PduReader, NextBytesBehavesAsRepeatedNextByte) {
  for (int64_t size = 0; size <= 5; ++size) {
    std::string data;
    for (int64_t i = 0; i < size; ++i) data.push_back(static_cast<char>(0xF0 + i));
    // Skip runs up to size itself, so reads starting at the very end are covered too.
    for (int64_t skip = 0; skip <= size; ++skip) {
      // A count of -1 or 0 makes the single loop run no times, so the bulk read must then return
      // nothing and not fail. Counts past the end must consume what is left before failing: size
      // 3, skip 1, count 4 reads two bytes, reports index 3 and leaves Index() at 4.
      for (int64_t count = -1; count <= size + 2; ++count) {
        SCOPED_TRACE("size " + std::to_string(size) + " skip " + std::to_string(skip) + " count " +
                     std::to_string(count));
        TStringWrapper bulk(data);
        TStringWrapper single(data);
        for (int64_t i = 0; i < skip; ++i) {
          bulk.NextByte();
          single.NextByte();
        }
        std::string bulkBytes, singleBytes;
        const auto bulkFailure =
            PduFailureOf([&] { bulkBytes = std::string(bulk.NextBytes(count)); });
        const auto singleFailure = PduFailureOf([&] {
          for (int64_t i = 0; i < count; ++i)
            singleBytes.push_back(static_cast<char>(single.NextByte()));
        });
        // Both must agree here, because the branch below looks at bulkFailure alone and then
        // dereferences both.
        ASSERT_EQ(bulkFailure.has_value(), singleFailure.has_value());
        if (bulkFailure) {
          EXPECT_EQ(bulkFailure->Text, singleFailure->Text);
          EXPECT_EQ(bulkFailure->ErrorIndex, singleFailure->ErrorIndex);
        } else {
          EXPECT_EQ(bulkBytes, singleBytes);
        }
        EXPECT_EQ(bulk.Index(), single.Index());
        EXPECT_EQ(bulk.RemainingBytes(), single.RemainingBytes());
      }
    }
  }
}

// NextHighBytes(n) reads what NextBytes(n) reads, as the high bytes of a
// number, far from the end (one load of eight bytes) and near it (byte by
// byte), and fails as NextBytes does.
TEST(PduReader, NextHighBytesBehavesAsNextBytes) {
  std::string data;
  // The step of 13 gives twenty different values, wrapping past 0xFF, so a read from the wrong
  // place shows up.
  for (int i = 0; i < 20; ++i) data.push_back(static_cast<char>(0x81 + 13 * i));
  for (int64_t skip = 0; skip <= 20; ++skip) {
    for (int count = 1; count <= 8; ++count) {
      SCOPED_TRACE("skip " + std::to_string(skip) + " count " + std::to_string(count));
      TStringWrapper high(data);
      TStringWrapper bytes(data);
      high.NextBytes(skip);
      bytes.NextBytes(skip);
      uint64_t word = 0;
      std::string_view view;
      const auto highFailure = PduFailureOf([&] { word = high.NextHighBytes(count); });
      const auto bytesFailure = PduFailureOf([&] { view = bytes.NextBytes(count); });
      ASSERT_EQ(highFailure.has_value(), bytesFailure.has_value());
      if (highFailure) {
        EXPECT_EQ(highFailure->Text, bytesFailure->Text);
        EXPECT_EQ(highFailure->ErrorIndex, bytesFailure->ErrorIndex);
      } else {
        // Bytes fill the word from the top and the unused low ones are zero: skip 0, count 3 reads
        // 81 8E 9B and gives 0x818E9B0000000000.
        uint64_t expected = 0;
        for (int i = 0; i < 8; ++i)
          expected = expected << 8 | (i < count ? static_cast<uint8_t>(view[i]) : 0);
        EXPECT_EQ(word, expected);
      }
      EXPECT_EQ(high.Index(), bytes.Index());
    }
  }
}

// Equal pointers show that neither the reader nor the view from NextBytes holds a copy, so the
// string must outlive both.
TEST(PduReader, ReadsTheCallersBytesInPlace) {
  const std::string data = Bytes({0x76, 0x05, 0x01, 0x02, 0x03});
  TStringWrapper r(data);
  EXPECT_EQ(r.WrappedString().data(), data.data());
  EXPECT_EQ(r.WrappedString().size(), data.size());
  r.NextByte();
  const std::string_view view = r.NextBytes(3);
  EXPECT_EQ(view.data(), data.data() + 1);
  EXPECT_EQ(std::string(view), Bytes({0x05, 0x01, 0x02}));
  EXPECT_EQ(r.Index(), 5);
  EXPECT_EQ(r.RemainingBytes(), 1);
}

TEST(PduReader, LargeIndexIsWrittenInDecimal) {
  const std::string data(100000, '\x01');
  TStringWrapper r(data);
  EXPECT_EQ(r.NextBytes(99999).size(), 99999u);
  // One byte is left and two are asked for. ExpectPduFailure would not fit here, as the failing
  // call moves Index() from 100000 to 100001.
  const auto failure = PduFailureOf([&] { r.NextBytes(2); });
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Text, "Wrong encoding in pdu at byte index 100000");
  EXPECT_EQ(failure->ErrorIndex, 100000);
  // The failed bulk read leaves the reader at the end, as single reads would.
  EXPECT_EQ(r.Index(), 100001);
  EXPECT_EQ(r.RemainingBytes(), 0);
}

}  // namespace
