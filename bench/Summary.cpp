/*
 * Records the seconds per call of each benchmark as Google Benchmark reports it, then prints
 * throughputs, ratios and targets computed from those times. The reporter must have received the
 * runs before PrintSummary reads it. Zero means "no figure" all the way through: a missing time
 * makes the rate or ratio zero, which is printed as a dash or as "not run".
 */
#include "bench/Summary.h"

#include <cstdio>

namespace bench {

// The base class call keeps the usual console output. Times are stored under the function name,
// which has to read "Kind/Label" for Seconds to find it.
void TSummaryReporter::ReportRuns(const std::vector<Run>& Runs) {
  ConsoleReporter::ReportRuns(Runs);
  for (const Run& run : Runs) {
    if (run.error_occurred || run.iterations == 0) continue;
    const std::string& name = run.run_name.function_name;
    // The adjusted time is per iteration in the run's own unit, and the multiplier is units per
    // second: 2500 ns / 1e9 gives 2.5e-6 s.
    const double seconds =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    // With repetitions the median stands for the run; otherwise the last one.
    if (run.run_type == Run::RT_Aggregate) {
      // Other aggregates, such as the mean or the standard deviation, must not overwrite the
      // stored time.
      if (run.aggregate_name != "median") continue;
      FSeconds[name] = seconds;
      // From here on, single runs of this name are ignored, so the median stays whichever way
      // later reports arrive.
      FFromMedian[name] = true;
    } else if (!FFromMedian[name]) {
      FSeconds[name] = seconds;
    }
  }
}

double TSummaryReporter::Seconds(const std::string& Kind, const std::string& Label) const {
  // Uses find because operator[] would insert an entry and is not available in a const method.
  const auto it = FSeconds.find(Kind + "/" + Label);
  return it == FSeconds.end() ? 0 : it->second;
}

namespace {

// For example, 10000000 bytes in 0.05 s give 200 MB/s. The guard avoids dividing by a missing
// time.
double Rate(double Bytes, double Seconds) {
  return Seconds > 0 ? Bytes / Seconds / 1e6 : 0;
}

// "-" where a figure is missing because its benchmark did not run.
void Cell(double Value, const char* Format = "%10.1f") {
  if (Value > 0)
    std::printf(Format, Value);
  else
    std::printf("%10s", "-");
}

// Input and output MB/s and messages per second of one direction.
void DirectionCells(double InBytes, double OutBytes, double Messages, double Seconds) {
  Cell(Rate(InBytes, Seconds));
  std::printf(" ");
  Cell(Rate(OutBytes, Seconds));
  std::printf(" ");
  Cell(Seconds > 0 ? Messages / Seconds : 0, "%10.0f");
  std::printf(" | ");
}

void Target(const char* What, double Value, double Low, double High) {
  // Both bounds are inclusive. A value of zero would pass a Low of 0, so the missing case is
  // tested first below.
  const bool met = Value >= Low && Value <= High;
  if (Value <= 0)
    std::printf("  %-58s %8s\n", What, "not run");
  else
    std::printf("  %-58s %8.2f  %s\n", What, Value, met ? "met" : "MISSED");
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
    // Input and output sizes swap places here, because this direction reads the XML and writes the
    // PDU.
    DirectionCells(s.XmlBytes, s.PduBytes, s.Messages, x2p);
    Cell(Rate(s.XmlBytes, R.Seconds("PugiParse", s.Label)));
    std::printf(" ");
    Cell(Rate(s.XmlBytes, R.Seconds("PugiSave", s.Label)));
    std::printf(" ");
    Cell(Rate(s.XmlBytes, R.Seconds("Memcpy", s.Label)));
    std::printf("\n");
  }

  std::printf("\nRatios of times on the same text (higher is better for the library):\n\n");
  std::printf("%-6s %16s %16s %16s %16s %14s %14s\n", "block", "X2P vs parse", "P2X vs save",
              "P2X vs memcpy", "X2P vs memcpy", "P2X/P2X(10MB)", "X2P/X2P(10MB)");
  const double p2x10 = R.Seconds("PduToXml", "10MB");
  const double x2p10 = R.Seconds("XmlToPdu", "10MB");
  // Both stay zero if no size is labelled "10MB", and the columns and targets that depend on them
  // then show no figure.
  double p2xPerByte10 = 0, x2pPerByte10 = 0;
  for (const TSizeInfo& s : Sizes)
    if (s.Label == "10MB") {
      // Cost per input byte: PDU bytes for this direction, XML bytes for the other.
      p2xPerByte10 = p2x10 / s.PduBytes;
      x2pPerByte10 = x2p10 / s.XmlBytes;
    }
  // Takes times, not rates: a result of 2 means that the measured call needed half the reference
  // time.
  auto ratio = [](double Reference, double Measured) {
    return Reference > 0 && Measured > 0 ? Reference / Measured : 0;
  };
  for (const TSizeInfo& s : Sizes) {
    const double p2x = R.Seconds("PduToXml", s.Label);
    const double x2p = R.Seconds("XmlToPdu", s.Label);
    std::printf("%-6s ", s.Label.c_str());
    Cell(ratio(R.Seconds("PugiParse", s.Label), x2p), "%16.2f");
    std::printf(" ");
    Cell(ratio(R.Seconds("PugiSave", s.Label), p2x), "%16.2f");
    std::printf(" ");
    Cell(ratio(R.Seconds("Memcpy", s.Label), p2x), "%16.3f");
    std::printf(" ");
    Cell(ratio(R.Seconds("Memcpy", s.Label), x2p), "%16.3f");
    std::printf(" ");
    // Compares the time expected at the 10MB cost per byte with the actual one. At 1e-8 s per
    // byte, 100000 bytes should take 1 ms; a measured 1.25 ms gives 0.80, a fifth less throughput.
    Cell(ratio(p2xPerByte10 * s.PduBytes, p2x), "%14.2f");
    std::printf(" ");
    Cell(ratio(x2pPerByte10 * s.XmlBytes, x2p), "%14.2f");
    std::printf("\n");
  }

  std::printf("\nTargets (ratios from this run):\n");
  const double parse10 = R.Seconds("PugiParse", "10MB");
  const double save10 = R.Seconds("PugiSave", "10MB");
  // The upper bound of 1e9 stands for no limit, as only the minimum matters here.
  Target("10MB: XmlToPdu throughput / pugixml parse (>= 0.5)", ratio(parse10, x2p10), 0.5, 1e9);
  Target("10MB: PduToXml throughput / pugixml save (>= 1.5)", ratio(save10, p2x10), 1.5, 1e9);
  const double parse1 = R.Seconds("PugiParse", "22B");
  // The arguments are swapped compared with the targets above: the library's time is divided by
  // the parse time, so lower is better and the limit is a maximum.
  Target("22B: PduToXml call / pugixml parse of its XML (<= 2)",
         ratio(R.Seconds("PduToXml", "22B"), parse1), 0, 2);
  Target("22B: XmlToPdu call / pugixml parse of its XML (<= 2)",
         ratio(R.Seconds("XmlToPdu", "22B"), parse1), 0, 2);
  for (const TSizeInfo& s : Sizes) {
    // The smallest block has its own targets above, and 10MB compared with itself would always
    // give 1.
    if (s.Label == "22B" || s.Label == "10MB") continue;
    const std::string p = s.Label + ": PduToXml throughput / 10MB figure (0.75..1.25)";
    const std::string x = s.Label + ": XmlToPdu throughput / 10MB figure (0.75..1.25)";
    Target(p.c_str(), ratio(p2xPerByte10 * s.PduBytes, R.Seconds("PduToXml", s.Label)), 0.75, 1.25);
    Target(x.c_str(), ratio(x2pPerByte10 * s.XmlBytes, R.Seconds("XmlToPdu", s.Label)), 0.75, 1.25);
  }
}

}  // namespace bench
