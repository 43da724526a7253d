#pragma once
// Per-frame figures of a run (--frame-stats): the CPU time of each frame (input,
// game, render, sound; the pacing sleep left out), the heap allocations made in
// it (all of them, and those inside Engine::Frame alone: the script and the
// built-in pilot run outside it), its draw calls, and the peak memory of the process, printed at exit as
// one JSON line. The allocation count comes from the executable's operator new;
// builds that keep the sanitizers' allocator report it as null.
#include <cstdint>
#include <string>
#include <vector>

namespace sc::app {

// Heap allocations so far, or a null function when they are not counted.
using AllocationCounter = uint64_t (*)();
void SetAllocationCounter(AllocationCounter counter);
AllocationCounter allocationCounter();
// Switches the recording of allocation call stacks on in the steady frames of a
// --frame-stats run (main.cpp, SC_ALLOC_TRACE=1); null when not asked for.
using AllocationTrace = void (*)(bool on);
void SetAllocationTrace(AllocationTrace trace);
AllocationTrace allocationTrace();
// The first frames load the first scene and fill the caches; steady figures
// leave them out (a run shorter than twice that reports every frame).
constexpr size_t kWarmUpFrames = 30;

class FrameStats {
 public:
  // Called once a frame with that frame's CPU milliseconds, allocations (all,
  // and those inside Engine::Frame), draw calls, and the milliseconds since the
  // previous frame began.
  void Add(double cpuMs, uint64_t allocations, uint64_t engineAllocations, int drawCalls, double intervalMs);
  size_t frames() const { return cpuMs_.size(); }
  // {"frameStats":{...}} on one line.
  std::string Json() const;

 private:
  std::vector<double> cpuMs_;
  std::vector<uint64_t> allocs_;
  std::vector<uint64_t> engineAllocs_;
  std::vector<int> draws_;
  std::vector<double> intervalMs_;
};

// Peak resident memory of the process in MB.
double PeakMemoryMb();

}  // namespace sc::app
