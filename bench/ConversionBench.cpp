// The two conversions through the exports, side by side with pugixml's parse
// and save of the same XML text and with memcpy of it, for blocks from one
// 22-byte message to 100 MB. Prints each figure and, after the runs, the
// ratios and the speed targets, met or missed. Run:
//   lortex_bench [Google Benchmark flags, e.g. --benchmark_filter=10MB]
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Generator.h"
#include "bench/Pugi.h"
#include "bench/Summary.h"
#include "library/lortex.h"

namespace {

using bench::TBlock;

// One block size of the benchmark. Label is the key of the block cache, the end of the benchmark's
// name and the key for looking up its figures, so it must be unique within Sizes.
struct TSize {
  const char* Label;
  std::size_t PduBytes;  // 0: the single example message
};

constexpr TSize Sizes[] = {{"22B", 0},
                           {"1KB", 1000},
                           {"1MB", 1000 * 1000},
                           {"10MB", 10 * 1000 * 1000},
                           {"100MB", 100 * 1000 * 1000}};

// Each block is made once, when a benchmark first needs it.
const TBlock& BlockOf(const TSize& Size) {
  // The blocks live until the program ends, so the references handed out stay valid. All kinds of
  // benchmark for one size share a block and thus work on the same text.
  static std::map<std::string, std::unique_ptr<TBlock>> blocks;
  auto& block = blocks[Size.Label];
  if (!block)
    block = std::make_unique<TBlock>(Size.PduBytes == 0 ? bench::ExampleMessage()
                                                        : bench::GenerateBlock(Size.PduBytes));
  return *block;
}

// In and Out are the bytes of one iteration; the library multiplies them by the iterations and
// divides by the time. With 1000 bytes and 500 iterations in 0.01 s the counter shows 50,000,000
// bytes a second. A zero stands for a side that the benchmark does not measure.
void SetRates(benchmark::State& State, const TBlock& Block, double In, double Out) {
  using benchmark::Counter;
  State.counters["in"] = Counter(In, Counter::kIsIterationInvariantRate);
  State.counters["out"] = Counter(Out, Counter::kIsIterationInvariantRate);
  State.counters["msg"] =
      Counter(static_cast<double>(Block.Messages), Counter::kIsIterationInvariantRate);
}

// Marks the run as failed but does not leave the caller's loop body, so the rest of that
// iteration, including the release of the buffer, still runs.
void Fail(benchmark::State& State, const TLortexStatus& Status) {
  State.SkipWithError(Status.ErrorMessage);
}

void PduToXmlBench(benchmark::State& State, const TSize& Size) {
  const TBlock& block = BlockOf(Size);
  const auto* data = reinterpret_cast<const uint8_t*>(block.Pdu.data());
  // The largest entry of Sizes asks for 100,000,000 bytes, well within the 2,147,483,647 of a
  // 32-bit number.
  const auto size = static_cast<int32_t>(block.Pdu.size());
  for (auto _ : State) {
    // Each iteration starts with a null handle and releases its own buffer, so the release is part
    // of the measured time and memory does not pile up over the run.
    TLortexBuffer xml = nullptr;
    TLortexStatus status;
    PduToXml(data, size, &xml, &status);
    if (status.ErrorKind != LORTEX_NO_ERROR) Fail(State, status);
    benchmark::DoNotOptimize(LortexBufferData(xml));
    LortexReleaseBuffer(&xml);
  }
  SetRates(State, block, static_cast<double>(block.Pdu.size()),
           static_cast<double>(block.Xml.size()));
}

void XmlToPduBench(benchmark::State& State, const TSize& Size) {
  const TBlock& block = BlockOf(Size);
  for (auto _ : State) {
    TLortexBuffer pdu = nullptr;
    TLortexStatus status;
    // No size is passed in this direction; the text goes in as a zero-terminated string.
    XmlToPdu(block.Xml.c_str(), &pdu, &status);
    if (status.ErrorKind != LORTEX_NO_ERROR) Fail(State, status);
    benchmark::DoNotOptimize(LortexBufferData(pdu));
    LortexReleaseBuffer(&pdu);
  }
  SetRates(State, block, static_cast<double>(block.Xml.size()),
           static_cast<double>(block.Pdu.size()));
}

void PugiParseBench(benchmark::State& State, const TSize& Size) {
  const TBlock& block = BlockOf(Size);
  for (auto _ : State) {
    pugi::xml_document doc;
    if (!bench::PugiParse(doc, block.Xml)) State.SkipWithError("pugixml's parse failed");
    benchmark::DoNotOptimize(doc.first_child().internal_object());
  }
  SetRates(State, block, static_cast<double>(block.Xml.size()), 0);
}

void PugiSaveBench(benchmark::State& State, const TSize& Size) {
  const TBlock& block = BlockOf(Size);
  pugi::xml_document doc;
  if (!bench::PugiParse(doc, block.Xml)) State.SkipWithError("pugixml's parse failed");
  std::size_t written = 0;
  for (auto _ : State) {
    bench::TStringWriter writer;
    bench::PugiSave(doc, writer);
    written = writer.Text.size();
    benchmark::DoNotOptimize(writer.Text.data());
  }
  SetRates(State, block, 0, static_cast<double>(written));
}

void MemcpyBench(benchmark::State& State, const TSize& Size) {
  const TBlock& block = BlockOf(Size);
  // Allocated and filled before the loop, so that the loop times the copy alone.
  std::string copy(block.Xml.size(), '\0');
  for (auto _ : State) {
    std::memcpy(copy.data(), block.Xml.data(), block.Xml.size());
    benchmark::DoNotOptimize(copy.data());
    // Makes the compiler treat the copied bytes as read, so it cannot drop the copy.
    benchmark::ClobberMemory();
  }
  SetRates(State, block, static_cast<double>(block.Xml.size()),
           static_cast<double>(block.Xml.size()));
}

}  // namespace

int main(int argc, char** argv) {
  using Bench = void (*)(benchmark::State&, const TSize&);
  const std::pair<const char*, Bench> kinds[] = {{"PduToXml", PduToXmlBench},
                                                 {"XmlToPdu", XmlToPduBench},
                                                 {"PugiParse", PugiParseBench},
                                                 {"PugiSave", PugiSaveBench},
                                                 {"Memcpy", MemcpyBench}};
  // Size by size, so that the figures of one size are measured close together.
  for (const TSize& size : Sizes)
    for (const auto& [name, bench] : kinds)
      benchmark::RegisterBenchmark((std::string(name) + "/" + size.Label).c_str(), bench, size)
          ->UseRealTime()
          ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Which library is measured: another build's can come in through LD_LIBRARY_PATH.
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(&PduToXml), &library) && library.dli_fname)
    std::printf("library: %s\n", library.dli_fname);
  bench::TSummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::vector<bench::TSizeInfo> infos;
  for (const TSize& size : Sizes) {
    if (reporter.Seconds("PduToXml", size.Label) == 0 &&
        reporter.Seconds("XmlToPdu", size.Label) == 0)
      continue;
    const TBlock& block = BlockOf(size);
    infos.push_back({size.Label, static_cast<double>(block.Pdu.size()),
                     static_cast<double>(block.Xml.size()), static_cast<double>(block.Messages)});
  }
  bench::PrintSummary(reporter, infos);
  benchmark::Shutdown();
  return 0;
}
