// lortex_digest LIBRARY_FILE [--count N] [--corpus DIR] [--block-limit BYTES]
//
// Loads the library by file name, as a host does, runs one conversion on each
// input of a fixed list and prints a line per call with the status record,
// the handle and a digest of the result (DigestRun.h). The inputs: the seed
// corpora, unusual arguments, parameter trees nested around the readers'
// bound, generated blocks of four sizes, truncations of the small seeds at
// every position, N mutants of each seed and of the two smaller blocks, and
// the round trip of every result. The list is the same on every run for the
// same arguments, so two builds that a host cannot tell apart print the same
// lines; compare-builds.sh compares two builds so. --block-limit leaves out
// the blocks larger than BYTES, for a quick run under a sanitizer.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/Generator.h"
#include "tests/compare/DeepTrees.h"
#include "tests/compare/Digest.h"
#include "tests/compare/DigestRun.h"
#include "tests/compare/Escape.h"
#include "tests/compare/Mutant.h"
#include "tests/compare/XmlMutants.h"
#include "tools/LortexLoader.h"

namespace {

using namespace lortexdigest;

// Truncated at every position up to this size.
constexpr std::size_t SmallSeed = 1024;
// Generated blocks of at least so many PDU bytes; the first two are mutated too.
constexpr std::size_t BlockSizes[] = {1000, 10000, 100000, 1000000};
constexpr std::size_t MutatedBlocks = 2;
// Parameter trees of so many levels and the twelve less; each level is two of
// the readers' nesting levels.
constexpr int DeepestTree = 56;

struct TSeed {
  std::string Name;
  std::string Bytes;
};

struct TOptions {
  std::string Library;
  long Count = 2000;
  std::string Corpus = LORTEX_DIGEST_CORPUS;
  long BlockLimit = 1000000;
};

bool ParseNumber(const char* Text, long& Number) {
  char* end = nullptr;
  Number = std::strtol(Text, &end, 10);
  return end != Text && *end == '\0' && Number >= 0 && Number <= 1000000000;
}

bool ParseOptions(int argc, char** argv, TOptions& Options) {
  if (argc < 2) return false;
  Options.Library = argv[1];
  for (int i = 2; i < argc; ++i) {
    if (i + 1 >= argc) return false;
    if (std::strcmp(argv[i], "--count") == 0) {
      if (!ParseNumber(argv[++i], Options.Count) || Options.Count > 1000000) return false;
    } else if (std::strcmp(argv[i], "--block-limit") == 0) {
      if (!ParseNumber(argv[++i], Options.BlockLimit)) return false;
    } else if (std::strcmp(argv[i], "--corpus") == 0) {
      Options.Corpus = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// Every file of the folder, by name; the folder must exist.
std::vector<TSeed> ReadFolder(const std::filesystem::path& Folder, const std::string& Prefix) {
  std::vector<TSeed> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    seeds.push_back({Prefix + Escaped(entry.path().filename().string(), true),
                     std::string(std::istreambuf_iterator<char>(file), {})});
  }
  std::sort(seeds.begin(), seeds.end(),
            [](const TSeed& a, const TSeed& b) { return a.Name < b.Name; });
  return seeds;
}

// A small seed cut at every position, each given to Convert.
template <class F>
void Cuts(const TSeed& Seed, F Convert) {
  if (Seed.Bytes.size() > SmallSeed) return;
  for (std::size_t at = 0; at < Seed.Bytes.size(); ++at) {
    const TMutant cut = Cut(Seed.Bytes, at);
    Convert("cut", Seed.Name + "~" + cut.Name, cut.Bytes);
  }
}

void Run(const TOptions& Options, const TLortexApi& Api) {
  TDigestRun run(Api, stdout);
  run.PrintLibrary();
  std::vector<TSeed> pduSeeds = ReadFolder(std::filesystem::path(Options.Corpus) / "pdu", "pdu/");
  std::vector<TSeed> xmlSeeds = ReadFolder(std::filesystem::path(Options.Corpus) / "xml", "xml/");
  for (const TSeed& seed : pduSeeds) run.PduToXml("corpus", seed.Name, seed.Bytes);
  for (const TSeed& seed : xmlSeeds) run.XmlToPdu("corpus", seed.Name, seed.Bytes);
  run.UnusualArguments();
  for (int levels = DeepestTree - 12; levels <= DeepestTree; ++levels) {
    const std::string name = "deep/tree" + std::to_string(levels);
    run.PduToXml("deep", name + ".pdu", DeepTreePdu(levels));
    run.XmlToPdu("deep", name + ".xml", DeepTreeXml(levels));
  }

  const std::size_t corpusPdus = pduSeeds.size(), corpusXmls = xmlSeeds.size();
  for (std::size_t i = 0; i < std::size(BlockSizes); ++i) {
    if (BlockSizes[i] > static_cast<std::size_t>(Options.BlockLimit)) break;
    const std::string name = "block" + std::to_string(BlockSizes[i]);
    bench::TBlock block = bench::GenerateBlock(BlockSizes[i], Api);
    run.PduToXml("block", name + ".pdu", block.Pdu);
    run.XmlToPdu("block", name + ".xml", block.Xml);
    if (i < MutatedBlocks) {
      pduSeeds.push_back({name + ".pdu", std::move(block.Pdu)});
      xmlSeeds.push_back({name + ".xml", std::move(block.Xml)});
    }
  }

  for (std::size_t i = 0; i < corpusPdus; ++i)
    Cuts(pduSeeds[i], [&](auto&&... args) { run.PduToXml(args...); });
  for (std::size_t i = 0; i < corpusXmls; ++i)
    Cuts(xmlSeeds[i], [&](auto&&... args) { run.XmlToPdu(args...); });

  // Each seed's mutants come from a generator keyed by its name, so that
  // another seed in the corpus leaves them as they are.
  for (const TSeed& seed : pduSeeds) {
    TRandom random(Fnv1a64(seed.Name));
    ForEachPduMutant(seed.Bytes, random, Options.Count, [&](const TMutant& m) {
      run.PduToXml("mutant", seed.Name + "~" + m.Name, m.Bytes);
    });
  }
  for (const TSeed& seed : xmlSeeds) {
    TRandom random(Fnv1a64(seed.Name));
    ForEachXmlMutant(seed.Bytes, random, Options.Count, [&](const TMutant& m) {
      run.XmlToPdu("mutant", seed.Name + "~" + m.Name, m.Bytes);
    });
  }
  run.PrintSummary();
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: lortex_digest LIBRARY_FILE [--count N] [--corpus DIR] "
                 "[--block-limit BYTES]\n");
    return 2;
  }
  TLortexApi api;
  std::string error;
  if (!api.Load(options.Library, error)) {
    std::fprintf(stderr, "lortex_digest: %s\n", error.c_str());
    return 2;
  }
  // Each line is out before the next call, so that the output of a run that
  // crashes ends with the call before the one that crashed.
  std::setvbuf(stdout, nullptr, _IOLBF, 1 << 16);
  try {
    Run(options, api);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "lortex_digest: %s\n", e.what());
    return 2;
  }
  if (std::fflush(stdout) != 0) return 2;
  api.Unload();
  return 0;
}
