// Ratios of benchmark cases against their baselines.
#include "bench/RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace velq::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // Of repeated runs the fastest counts: what the machine does besides only ever adds time. A run
  // that reported an error measured nothing.
  for (const Run& run : runs) {
    if (run.error_occurred || run.iterations <= 0 || run.run_type != Run::RT_Iteration) continue;
    const auto [entry, first] = nanosecondsPerIteration_.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime());
    if (!first) entry->second = std::min(entry->second, run.GetAdjustedRealTime());
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::size_t width = 0;
  for (const auto& pair : pairs_) width = std::max(width, pair.first.size());
  std::printf("\nratio against the baseline of the same run:\n");
  for (const auto& [measured, baseline] : pairs_) {
    const auto m = nanosecondsPerIteration_.find(measured);
    const auto b = nanosecondsPerIteration_.find(baseline);
    if (m == nanosecondsPerIteration_.end() || b == nanosecondsPerIteration_.end() || b->second <= 0) continue;
    std::printf("  %-*s %6.2f x %s\n", static_cast<int>(width), measured.c_str(), m->second / b->second,
                baseline.c_str());
  }
}

int runWithRatios(int argc, char** argv, RatioPairs pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace velq::bench
