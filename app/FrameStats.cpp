/*
 * Keeps one row per frame in parallel vectors and reduces them to a single JSON line on request.
 * Json takes a copy of each column without the warm-up frames, sorts it, and reads percentiles,
 * maxima and sums from the copy. The counting itself happens in the caller, which passes finished
 * figures to Add; here the registered counter only decides whether allocation figures are printed
 * or given as null. The trace pointer is merely held for others to fetch.
 */
#include "app/FrameStats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace sc::app {
namespace {
AllocationCounter gCounter = nullptr;
AllocationTrace gTrace = nullptr;

// Nearest-rank percentile of a sorted list.
template <class T>
T Percentile(const std::vector<T>& sorted, double p) {
  if (sorted.empty()) return T{};
  // With 60 values, p = 0.99 gives 58.41 and so index 58, the second largest; p = 0.5 gives 29.5,
  // which llround takes up to 30.
  size_t i = static_cast<size_t>(std::llround(p * double(sorted.size() - 1)));
  return sorted[std::min(i, sorted.size() - 1)];
}

// The comparison is strict: 60 frames are all kept, while 61 lose the first 30 and leave 31.
size_t WarmUp(size_t frames) { return frames > 2 * kWarmUpFrames ? kWarmUpFrames : 0; }

template <class T>
std::vector<T> Steady(const std::vector<T>& all) {
  std::vector<T> out(all.begin() + static_cast<std::ptrdiff_t>(WarmUp(all.size())), all.end());
  // Only the copy is sorted. The member vectors must stay in frame order, because the scene-load
  // marks are matched to them by index.
  std::sort(out.begin(), out.end());
  return out;
}

// The steady frames whose scene-load mark is `load`, sorted.
template <class T>
std::vector<T> Steady(const std::vector<T>& all, const std::vector<bool>& sceneLoad, bool load) {
  std::vector<T> out;
  for (size_t i = WarmUp(all.size()); i < all.size(); ++i)
    if (sceneLoad[i] == load) out.push_back(all[i]);
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

void SetAllocationCounter(AllocationCounter counter) { gCounter = counter; }
AllocationCounter allocationCounter() { return gCounter; }
void SetAllocationTrace(AllocationTrace trace) { gTrace = trace; }
AllocationTrace allocationTrace() { return gTrace; }

void FrameStats::Add(double cpuMs, uint64_t allocations, uint64_t engineAllocations, int drawCalls, double intervalMs,
                     bool sceneLoad) {
  // Every column grows by one here, so an index names the same frame in all of them; the split by
  // scene load relies on that.
  sceneLoad_.push_back(sceneLoad);
  engineAllocs_.push_back(engineAllocations);
  intervalMs_.push_back(intervalMs);
  cpuMs_.push_back(cpuMs);
  allocs_.push_back(allocations);
  draws_.push_back(drawCalls);
}

double PeakMemoryMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

std::string FrameStats::Json() const {
  auto cpu = Steady(cpuMs_);
  auto allocs = Steady(allocs_);
  auto engineAllocs = Steady(engineAllocs_);
  auto draws = Steady(draws_);
  size_t over = 0;
  // Counts frames strictly above 16.67 ms; the output divides this by the steady frames, so 3 late
  // ones of 60 print as 0.0500.
  for (double ms : cpu)
    if (ms > 1000.0 / 60.0) ++over;
  auto intervals = Steady(intervalMs_);
  double wallMs = 0;
  for (double i : intervals) wallMs += i;
  // Frames divided by their total time, not a mean of per-frame rates: 60 intervals adding up to
  // 1000 ms give 60.0. Without any elapsed time it is 0.
  double fps = wallMs > 0 ? 1000.0 * double(intervals.size()) / wallMs : 0.0;
  auto allocJson = [](const std::vector<uint64_t>& a) {
    // Null keeps "not counted" distinct from a real count of zero.
    if (!gCounter) return std::string("null");
    double mean = 0;
    for (auto n : a) mean += double(n);
    if (!a.empty()) mean /= double(a.size());
    return fmt::format("{{\"mean\":{:.2f},\"p50\":{},\"p99\":{},\"max\":{}}}", mean, Percentile(a, 0.5),
                       Percentile(a, 0.99), a.empty() ? 0 : a.back());
  };
  // The steady frames split by the scene-load mark: allocationsPerFrame above
  // counts them all; these tell the loads' share and what every other frame does.
  auto loadAllocs = Steady(allocs_, sceneLoad_, true);
  auto otherAllocs = Steady(allocs_, sceneLoad_, false);
  auto otherEngineAllocs = Steady(engineAllocs_, sceneLoad_, false);
  auto total = [](const std::vector<uint64_t>& a) {
    if (!gCounter) return std::string("null");
    uint64_t sum = 0;
    for (auto n : a) sum += n;
    return fmt::format("{}", sum);
  };
  // Doubled braces print as single ones. The arguments are matched by position, so a new key needs
  // its value at the same place in the list below.
  return fmt::format(
      "{{\"frameStats\":{{\"frames\":{},\"warmUpFrames\":{},\"cpuMs\":{{\"p50\":{:.3f},\"p99\":{:.3f},\"max\":{:.3f}}},"
      "\"framesOver16_7ms\":{:.4f},\"fps\":{:.1f},\"allocationsPerFrame\":{},\"engineFrameAllocationsPerFrame\":{},"
      "\"sceneLoadFrames\":{},\"sceneLoadAllocations\":{},\"allocationsPerFrameOutsideLoads\":{},"
      "\"engineFrameAllocationsPerFrameOutsideLoads\":{},"
      "\"drawCalls\":{{\"p50\":{},\"max\":{}}},"
      "\"peakMemoryMB\":{:.1f}}}}}",
      cpuMs_.size(), cpuMs_.size() - cpu.size(), Percentile(cpu, 0.5), Percentile(cpu, 0.99),
      cpu.empty() ? 0.0 : cpu.back(), cpu.empty() ? 0.0 : double(over) / double(cpu.size()), fps, allocJson(allocs),
      allocJson(engineAllocs), loadAllocs.size(), total(loadAllocs), allocJson(otherAllocs),
      allocJson(otherEngineAllocs), Percentile(draws, 0.5), draws.empty() ? 0 : draws.back(), PeakMemoryMb());
}

}  // namespace sc::app
