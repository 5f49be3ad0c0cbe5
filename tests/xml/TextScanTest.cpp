// The reader's run scans against the character classes they stand for: every
// byte value at every place of a run, so that each vector step and the byte
// loop after it are met, and the bytes beyond ASCII with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "xml/TextScan.h"

namespace {

using namespace textscan;

constexpr std::size_t RunLength = 40;

// RunLength bytes of Filler with Byte at Place, and the NUL behind them.
std::string RunWith(char Filler, std::size_t Place, char Byte) {
  std::string text(RunLength, Filler);
  text[Place] = Byte;
  return text;
}

template <class Stops>
std::size_t FirstStop(const std::string& Text, Stops stops) {
  std::size_t i = 0;
  while (i < Text.size() && !stops(Text[i])) ++i;
  return i;
}

TEST(TextScan, EachScanStopsAtTheFirstByteOutsideItsClass) {
  for (std::size_t place = 0; place < RunLength; ++place) {
    for (int b = 1; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      SCOPED_TRACE(testing::Message() << "byte " << b << " at " << place);
      const std::string name = RunWith('a', place, byte);
      EXPECT_EQ(ScanName(name.c_str(), name.c_str() + name.size()) - name.c_str(),
                FirstStop(name, [](char c) { return !Is(c, NameChar); }));
      // Blanks of every kind, a line feed every fifth byte.
      std::string blanks = RunWith(' ', place, byte);
      for (std::size_t i = 0; i < RunLength; ++i)
        if (i != place) blanks[i] = " \t\r\n\n"[i % 5];
      int32_t lineNr = 0;
      const std::size_t end =
          SkipWhite(blanks.c_str(), blanks.c_str() + blanks.size(), lineNr) - blanks.c_str();
      const std::size_t expected = FirstStop(blanks, [](char c) { return !Is(c, White); });
      EXPECT_EQ(end, expected);
      int32_t lineFeeds = 0;
      for (std::size_t i = 0; i < expected; ++i) lineFeeds += blanks[i] == '\n';
      EXPECT_EQ(lineNr, lineFeeds);
      const std::string value = RunWith('x', place, byte);
      EXPECT_EQ(FindQuoteOrNul(value.c_str(), value.c_str() + value.size()) - value.c_str(),
                FirstStop(value, [](char c) { return c == '"'; }));
    }
  }
}

}  // namespace
