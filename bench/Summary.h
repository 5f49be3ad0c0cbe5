#pragma once
// The figures of one benchmark run side by side: a console reporter that
// also keeps each benchmark's time per call, and the table of throughputs,
// ratios and speed targets (met or missed) printed after the runs.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// What one size of block holds, for the table.
struct TSizeInfo {
  std::string Label;
  double PduBytes;
  double XmlBytes;
  double Messages;
};

class TSummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override;
  // Seconds per call of the benchmark "Kind/Label", or 0 when it did not run.
  double Seconds(const std::string& Kind, const std::string& Label) const;

 private:
  std::map<std::string, double> FSeconds;
  std::map<std::string, bool> FFromMedian;
};

void PrintSummary(const TSummaryReporter& Reporter, const std::vector<TSizeInfo>& Sizes);

}  // namespace bench
