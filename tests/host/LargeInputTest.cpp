// Blocks near the largest sizes: a block of the largest size converts and
// reports the largest index, and a block whose XML would pass the largest
// result is refused within the memory of that result, whatever its size.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "HostOutcome.h"

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LORTEX_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LORTEX_TEST_SANITIZED 1
#endif
#endif

namespace {

using namespace hosttest;

class LargeInputs : public HostTest {
 protected:
  void SetUp() override {
    if (sizeof(void*) < 8) GTEST_SKIP() << "needs more address space than 32 bits give";
    HostTest::SetUp();
  }
};

// The CRC register of the message CRC, before its final inversion.
class TCrcRegister {
 public:
  void Add(std::string_view Bytes) {
    for (char c : Bytes) State = Step(State, static_cast<uint8_t>(c));
  }
  // Count times the byte B. One byte's step is a bijection of the 16-bit
  // states, so the states it runs through form a cycle that is walked once.
  void AddRun(uint8_t B, uint64_t Count) {
    uint64_t period = 0;
    uint16_t s = State;
    do {
      s = Step(s, B);
      ++period;
    } while (s != State && period < Count);
    for (uint64_t i = 0, n = s == State ? Count % period : 0; i < n; ++i) s = Step(s, B);
    State = s;
  }
  // As the message carries it: inverted, its two bytes exchanged.
  uint16_t Crc() const {
    const auto crc = static_cast<uint16_t>(~State);
    return static_cast<uint16_t>((crc << 8) | (crc >> 8));
  }

 private:
  static uint16_t Step(uint16_t State, uint8_t B) {
    static const std::array<uint16_t, 256> Table = [] {
      std::array<uint16_t, 256> t{};
      for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0x8408 : crc >> 1;
        t[i] = static_cast<uint16_t>(crc);
      }
      return t;
    }();
    return static_cast<uint16_t>((State >> 8) ^ Table[(State ^ B) & 0xFF]);
  }
  uint16_t State = 0xFFFF;
};

// A successful block of 2,147,483,647 bytes: PduSize + 1 does not fit in an
// index, so the index is the largest one.
TEST_F(LargeInputs, BlockOfTheLargestSizeReportsTheLargestIndex) {
  // One message whose transaction id has a TL field of nibbles 0 that fills
  // the block: its length counts no value byte.
  const std::string tail =
      Bytes({0x62, 0x00, 0x62, 0x00, 0x72, 0x65, 0x00, 0x00, 0x02, 0x01, 0x71, 0x01});
  const std::size_t tlBytes = INT32_MAX - (1 + tail.size() + 3 + 1);
  TCrcRegister crc;
  crc.Add("\x76");
  crc.AddRun(0x80, tlBytes - 1);
  crc.Add(std::string(1, '\0') + tail);
  const uint16_t value = crc.Crc();
  std::string pdu;
  pdu.reserve(INT32_MAX);
  pdu += '\x76';
  pdu.append(tlBytes - 1, '\x80');
  pdu += '\0';
  pdu += tail;
  pdu += Bytes({0x63, value >> 8, value & 0xFF, 0x00});
  ASSERT_EQ(pdu.size(), static_cast<std::size_t>(INT32_MAX));

  TCall call;
  call.PduToXml(pdu);
  EXPECT_TRUE(call.Is(LORTEX_NO_ERROR, std::nullopt, INT32_MAX));
  EXPECT_EQ(call.Result.Bytes(), MessageXml("", std::to_string(value)));
}

#if !defined(_WIN32) && !defined(LORTEX_TEST_SANITIZED)

// The outcome of PduToXml of Pdu in a child process whose address space ends
// LimitAbove bytes above what it holds when it starts converting.
TCallOutcome OutcomeUnderAddressLimit(const std::string& Pdu, uint64_t LimitAbove) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::close(pipe[0]);
    unsigned long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%lu", &pages) != 1) _exit(2);
    std::fclose(statm);
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + LimitAbove;
    const rlimit r{limit, limit};
    if (setrlimit(RLIMIT_AS, &r) != 0) _exit(2);
    TCall call;
    call.PduToXml(Pdu);
    // Kind, index, whether a result came, the text.
    const int32_t head[3] = {call.Status.ErrorKind, call.Status.ErrorIndex,
                             call.Result.Handle != nullptr};
    const std::string text(call.Status.ErrorMessage, strnlen(call.Status.ErrorMessage, 256));
    if (::write(pipe[1], head, sizeof head) != sizeof head ||
        ::write(pipe[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      _exit(2);
    _exit(0);
  }
  ::close(pipe[1]);
  TCallOutcome o;
  int32_t head[3] = {-1, -1, -1};
  if (child > 0 && ::read(pipe[0], head, sizeof head) == sizeof head) {
    char text[256];
    ssize_t n;
    while ((n = ::read(pipe[0], text, sizeof text)) > 0) o.Message.append(text, n);
    o.Kind = head[0];
    o.Index = head[1];
    o.HasBuffer = head[2] != 0;
  }
  ::close(pipe[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return o;
}

// 396 MB of small messages make 4.75 GB of XML: refused as too large within
// the largest result's 2 GiB and a little, not when the XML is all there.
TEST_F(LargeInputs, XmlPastTheLargestResultIsRefusedWithinItsMemory) {
  const std::string message = ExamplePdu();
  const std::size_t count = 18'000'000;
  std::string pdu;
  pdu.reserve(message.size() * count);
  for (std::size_t i = 0; i < count; ++i) pdu += message;
  const TCallOutcome o = OutcomeUnderAddressLimit(pdu, (uint64_t{2} << 30) + (256 << 20));
  EXPECT_EQ(o.Kind, LORTEX_PDU_ERROR);
  EXPECT_EQ(o.Index, 0);
  EXPECT_EQ(o.Message, "XML result of " + std::to_string(ExampleXml().size() * count) +
                           " bytes is larger than the largest buffer of 2147483647 bytes");
  EXPECT_FALSE(o.HasBuffer);
}

#endif

}  // namespace
