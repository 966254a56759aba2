#pragma once
// The closing table of a benchmark run in fresh processes: each measure
// beside its baseline at each size, from the fastest round of each.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "bench/fresh_processes.h"

namespace bench {

// A measure, its baseline, and the time they are compared in: the
// processor's for work that only computes (it leaves out the waits for a
// processor that other work on the machine causes), the clock's for work
// that waits for the disk.
struct Measure {
  const char* name;
  const char* baseline;
  bool processorTime;
};

inline double Fastest(const std::vector<Time>& times, bool processorTime) {
  double fastest = std::numeric_limits<double>::infinity();
  for (const Time& time : times) fastest = std::min(fastest, processorTime ? time.cpu : time.real);
  return fastest;
}

// Each baseline, then its measure, at each size, as the benchmarks are named.
inline std::vector<std::string> Cases(const std::vector<Measure>& measures, const std::vector<int>& sizes) {
  std::vector<std::string> cases;
  for (const Measure& measure : measures) {
    for (int size : sizes) {
      cases.push_back(std::string(measure.baseline) + "/" + std::to_string(size));
      cases.push_back(std::string(measure.name) + "/" + std::to_string(size));
    }
  }
  return cases;
}

// Prints each measure beside its baseline at each size that both ran at.
inline void PrintRatios(const Times& times, const std::vector<Measure>& measures, int rounds) {
  size_t width = 6;
  for (const Measure& measure : measures) width = std::max(width, std::string(measure.name).size());
  const int w = static_cast<int>(width);
  std::printf("\nThe fastest of %d rounds:\n", rounds);
  std::printf("%-*s %8s %-22s %-9s %9s %9s %7s\n", w, "", "size", "baseline", "time", "base ms", "ms", "ratio");
  for (const Measure& measure : measures) {
    const auto measured = times.find(measure.name), based = times.find(measure.baseline);
    if (measured == times.end() || based == times.end()) continue;
    for (const auto& [size, runs] : measured->second) {
      const auto found = based->second.find(size);
      if (found == based->second.end()) continue;
      const double base = Fastest(found->second, measure.processorTime);
      const double time = Fastest(runs, measure.processorTime);
      std::printf("%-*s %8s %-22s %-9s %9.2f %9.2f %7.2f\n", w, measure.name, size.c_str(), measure.baseline,
                  measure.processorTime ? "processor" : "clock", base, time, time / base);
    }
  }
}

}  // namespace bench
