// Console output of Google Benchmark, followed by each measured case as a ratio against its
// baseline from the same run; with repetitions, of the fastest repetition of each.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velq::bench {

// Pairs of (case, baseline) benchmark names.
using RatioPairs = std::vector<std::pair<std::string, std::string>>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
  explicit RatioReporter(RatioPairs pairs) : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

private:
  RatioPairs pairs_;
  std::map<std::string, double> nanosecondsPerIteration_;
};

// Runs every registered benchmark and prints the ratios; the body of a benchmark program's main.
int runWithRatios(int argc, char** argv, RatioPairs pairs);

}  // namespace velq::bench
