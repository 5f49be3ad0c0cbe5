// Both conversions from 16 threads at once, on inputs that all threads share,
// give exactly the outcomes of single-threaded calls.
#include <atomic>
#include <thread>
#include <vector>

#include "HostOutcome.h"

namespace hosttest {
namespace {

struct TCase {
  bool FromPdu;
  std::string Input;
  TCallOutcome Expected;
};

std::vector<TCase> Cases() {
  std::vector<TCase> cases;
  for (std::string& pdu : SeedFiles("pdu")) {
    cases.push_back({true, pdu.substr(0, pdu.size() / 2), {}});  // fails part-way
    cases.push_back({true, std::move(pdu), {}});
  }
  for (std::string& xml : SeedFiles("xml")) {
    cases.push_back({false, xml.substr(0, xml.size() / 2), {}});
    cases.push_back({false, std::move(xml), {}});
  }
  for (TCase& c : cases)
    c.Expected = c.FromPdu ? OutcomeOfPduToXml(c.Input) : OutcomeOfXmlToPdu(c.Input);
  return cases;
}

class Concurrency : public HostTest {};

TEST_F(Concurrency, SixteenThreadsGiveTheSingleThreadedOutcomes) {
  const std::vector<TCase> cases = Cases();
  ASSERT_GT(cases.size(), 40u);
  constexpr int Threads = 16, Rounds = 20;
  std::atomic<int> ready{0}, mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < Threads) std::this_thread::yield();
      // Each thread starts at another case, so that different calls overlap.
      for (std::size_t i = 0; i < Rounds * cases.size(); ++i) {
        const TCase& c = cases[(i + static_cast<std::size_t>(t) * 7) % cases.size()];
        const TCallOutcome o = c.FromPdu ? OutcomeOfPduToXml(c.Input) : OutcomeOfXmlToPdu(c.Input);
        if (!(o == c.Expected)) mismatches.fetch_add(1);
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace hosttest
