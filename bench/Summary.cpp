/*
 * Collects one time per call for each benchmark while Google Benchmark reports its runs, then
 * prints those times as tables of throughputs and ratios and a list of targets. ReportRuns fills a
 * map from benchmark name to seconds, and PrintSummary reads it through Seconds, so the runs must
 * have been reported before the summary is printed. Throughout, 0 means that a figure is missing:
 * it passes through the rates and ratios as 0 and comes out as "-" in a table or "not run" beside
 * a target.
 */
#include "bench/Summary.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void TSummaryReporter::ReportRuns(const std::vector<Run>& Runs) {
  ConsoleReporter::ReportRuns(Runs);
  for (const Run& run : Runs) {
    // A failed run or one without iterations has no usable time per call, so its name keeps
    // whatever was stored before.
    if (run.error_occurred || run.iterations == 0) continue;
    // function_name leaves out suffixes such as the repetition count or "_median", so single runs
    // and their aggregates share one key. Seconds finds it only if the benchmark was registered as
    // "Kind/Label".
    const std::string& name = run.run_name.function_name;
    // The adjusted time is in the run's own unit; 2500 ns divided by the multiplier 1e9 gives
    // 2.5e-6 s.
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    // With repetitions the median stands for the run; otherwise the last one.
    if (run.run_type == Run::RT_Aggregate) {
      if (run.aggregate_name != "median") continue;
      FSeconds[name] = seconds;
      // From here on, single runs of this name no longer replace the median.
      FFromMedian[name] = true;
    } else if (!FFromMedian[name]) {
      FSeconds[name] = seconds;
    }
  }
}

double TSummaryReporter::Seconds(const std::string& Kind, const std::string& Label) const {
  const auto it = FSeconds.find(Kind + "/" + Label);
  // Looked up with find, since operator[] would insert an entry and cannot be used in a const
  // method.
  return it == FSeconds.end() ? 0 : it->second;
}

namespace {

double Rate(double Bytes, double Seconds) {
  return Seconds > 0 ? Bytes / Seconds / 1e6 : 0;
}

// "-" where a figure is missing because its benchmark did not run.
void Cell(double Value, const char* Format = "%10.1f", int Width = 10) {
  // Width must equal the width within Format, or a "-" shifts the columns after it.
  if (Value > 0)
    std::printf(Format, Value);
  else
    std::printf("%*s", Width, "-");
}

// Input and output MB/s and messages per second of one direction.
void DirectionCells(double InBytes, double OutBytes, double Messages, double Seconds) {
  // Both rates divide by the same time per call, so they differ only by the ratio of output to
  // input bytes.
  Cell(Rate(InBytes, Seconds));
  std::printf(" ");
  Cell(Rate(OutBytes, Seconds));
  std::printf(" ");
  Cell(Seconds > 0 ? Messages / Seconds : 0, "%10.0f");
  std::printf(" | ");
}

// Low and High are both included. A Value of 0 prints as "not run" even where Low is 0 and the
// range would accept it.
void Target(const char* What, double Value, double Low, double High) {
  const bool met = Value >= Low && Value <= High;
  if (Value <= 0)
    std::printf("  %-72s %6s\n", What, "not run");
  else
    std::printf("  %-72s %6.2f  %s\n", What, Value, met ? "met" : "MISSED");
}

// Given times, the reference goes on top: 13 ms for pugixml over 10 ms for the library is 1.30, a
// library 1.3 times as fast.
double Ratio(double Numerator, double Denominator) {
  return Numerator > 0 && Denominator > 0 ? Numerator / Denominator : 0;
}

// Seconds per input byte of a direction, 0 where it did not run.
double PerByte(const TSummaryReporter& R, const char* Kind, const TSizeInfo& Size) {
  // Compares the text, not the pointers; a Kind other than "PduToXml" counts XML bytes as its
  // input.
  const double bytes = std::string(Kind) == "PduToXml" ? Size.PduBytes : Size.XmlBytes;
  return R.Seconds(Kind, Size.Label) / bytes;
}

// The fastest and slowest time per byte of a direction over the sizes of the
// flat target that ran; the labels of those sizes. Nothing with fewer than two.
struct TSpread {
  double Fastest = 0;
  double Slowest = 0;
  std::string Labels;
};

TSpread FlatSpread(const TSummaryReporter& R, const char* Kind,
                   const std::vector<TSizeInfo>& Sizes) {
  TSpread spread;
  int count = 0;
  for (const TSizeInfo& s : Sizes) {
    const double perByte = PerByte(R, Kind, s);
    if (s.Label == "22B" || perByte <= 0) continue;
    // The first size sets Fastest outright, because the initial 0 would win every min.
    spread.Fastest = count == 0 ? perByte : std::min(spread.Fastest, perByte);
    spread.Slowest = std::max(spread.Slowest, perByte);
    // Each label brings its own leading blank, which is why the target texts say "of%s" without
    // one.
    spread.Labels += " " + s.Label;
    ++count;
  }
  // A single size would give a ratio of 1.00 and pass the flat target without a comparison; zeros
  // make it "not run".
  if (count < 2) spread.Fastest = spread.Slowest = 0;
  return spread;
}

}  // namespace

void PrintSummary(const TSummaryReporter& R, const std::vector<TSizeInfo>& Sizes) {
  std::printf("\nThroughput in MB/s (1 MB = 10^6 bytes), all measured in this run.\n");
  std::printf("PduToXml and XmlToPdu through the exports; pugixml's load_buffer and save on the\n");
  std::printf("same (canonical) XML text; memcpy of the XML text.\n\n");
  std::printf("%-6s %10s %10s %8s | %10s %10s %10s | %10s %10s %10s | %10s %10s %10s\n", "block",
              "PDU bytes", "XML bytes", "messages", "P2X in", "P2X out", "P2X msg/s", "X2P in",
              "X2P out", "X2P msg/s", "pugi parse", "pugi save", "memcpy");
  for (const TSizeInfo& s : Sizes) {
    const double p2x = R.Seconds("PduToXml", s.Label);
    const double x2p = R.Seconds("XmlToPdu", s.Label);
    std::printf("%-6s %10.0f %10.0f %8.0f | ", s.Label.c_str(), s.PduBytes, s.XmlBytes, s.Messages);
    DirectionCells(s.PduBytes, s.XmlBytes, s.Messages, p2x);
    DirectionCells(s.XmlBytes, s.PduBytes, s.Messages, x2p);
    Cell(Rate(s.XmlBytes, R.Seconds("PugiParse", s.Label)));
    std::printf(" ");
    Cell(Rate(s.XmlBytes, R.Seconds("PugiSave", s.Label)));
    std::printf(" ");
    Cell(Rate(s.XmlBytes, R.Seconds("Memcpy", s.Label)));
    std::printf("\n");
  }

  std::printf("\nRatios of times on the same text (higher is better for the library), and the\n");
  std::printf(
      "time per input byte against the fastest size of 1KB to 100MB (1.00: that size):\n\n");
  std::printf("%-6s %14s %14s %14s %14s %14s %14s\n", "block", "X2P vs parse", "P2X vs save",
              "X2P vs memcpy", "P2X vs memcpy", "X2P per byte", "P2X per byte");
  const TSpread x2pSpread = FlatSpread(R, "XmlToPdu", Sizes);
  const TSpread p2xSpread = FlatSpread(R, "PduToXml", Sizes);
  for (const TSizeInfo& s : Sizes) {
    const double x2p = R.Seconds("XmlToPdu", s.Label);
    const double p2x = R.Seconds("PduToXml", s.Label);
    std::printf("%-6s ", s.Label.c_str());
    Cell(Ratio(R.Seconds("PugiParse", s.Label), x2p), "%14.2f", 14);
    std::printf(" ");
    Cell(Ratio(R.Seconds("PugiSave", s.Label), p2x), "%14.2f", 14);
    std::printf(" ");
    Cell(Ratio(R.Seconds("Memcpy", s.Label), x2p), "%14.3f", 14);
    std::printf(" ");
    Cell(Ratio(R.Seconds("Memcpy", s.Label), p2x), "%14.3f", 14);
    std::printf(" ");
    // The 22B row is also divided by this fastest time, although that size took no part in finding
    // it.
    Cell(Ratio(PerByte(R, "XmlToPdu", s), x2pSpread.Fastest), "%14.2f", 14);
    std::printf(" ");
    Cell(Ratio(PerByte(R, "PduToXml", s), p2xSpread.Fastest), "%14.2f", 14);
    std::printf("\n");
  }

  std::printf(
      "\nTargets, from the ratios of this run (the instruction targets: bench/instructions.sh;\n");
  std::printf("the memory targets: bench/lortex_peak_memory):\n");
  struct TSpeedTarget {
    const char* Kind;
    const char* Reference;
    const char* ReferenceName;
    const char* Size;
    double AtLeast;
  };
  // Size must match a registered label exactly, otherwise the lookup yields 0 and the target shows
  // as "not run".
  static constexpr TSpeedTarget speedTargets[] = {
      {"XmlToPdu", "PugiParse", "pugixml parse", "1MB", 1.0},
      {"XmlToPdu", "PugiParse", "pugixml parse", "10MB", 1.3},
      {"PduToXml", "PugiSave", "pugixml save", "1MB", 2.0},
      {"PduToXml", "PugiSave", "pugixml save", "10MB", 2.0}};
  char what[128];
  for (const TSpeedTarget& t : speedTargets) {
    std::snprintf(what, sizeof what, "%s: %s speed / %s (>= %.1f)", t.Size, t.Kind, t.ReferenceName,
                  t.AtLeast);
    // 1e9 serves as no upper limit, as only the lower bound matters for a speed ratio.
    Target(what, Ratio(R.Seconds(t.Reference, t.Size), R.Seconds(t.Kind, t.Size)), t.AtLeast, 1e9);
  }
  std::snprintf(what, sizeof what, "XmlToPdu time/byte, slowest / fastest of%s (<= 1.25)",
                x2pSpread.Labels.c_str());
  Target(what, Ratio(x2pSpread.Slowest, x2pSpread.Fastest), 0, 1.25);
  std::snprintf(what, sizeof what, "PduToXml time/byte, slowest / fastest of%s (<= 1.25)",
                p2xSpread.Labels.c_str());
  Target(what, Ratio(p2xSpread.Slowest, p2xSpread.Fastest), 0, 1.25);
}

}  // namespace bench
