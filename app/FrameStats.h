#pragma once
// Per-frame figures of a run (--frame-stats): the CPU time of each frame (input,
// game, render, sound; the pacing sleep left out), the heap allocations made in
// it (all of them, and those inside Engine::Frame alone: the script and the
// built-in pilot run outside it), its draw calls, and the peak memory of the process, printed at exit as
// one JSON line. A scene load builds a whole scene a step per frame and allocates
// while it does; frames that take part in one (a load asked for, a builder step,
// the switch, and the frame after it that runs the new scene's Start calls) are
// counted apart as well, so the line also tells what the other frames - play, an
// idle menu, a result panel - allocate. The allocation count comes from the executable's operator new;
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
  // previous frame began; `sceneLoad` marks a frame that took part in a scene load.
  void Add(double cpuMs, uint64_t allocations, uint64_t engineAllocations, int drawCalls, double intervalMs,
           bool sceneLoad = false);
  size_t frames() const { return cpuMs_.size(); }
  // {"frameStats":{...}} on one line.
  std::string Json() const;

 private:
  std::vector<double> cpuMs_;
  std::vector<uint64_t> allocs_;
  std::vector<uint64_t> engineAllocs_;
  std::vector<int> draws_;
  std::vector<double> intervalMs_;
  std::vector<bool> sceneLoad_;
};

// Tells the frames of a run that take part in a scene load (see FrameStats). Fed,
// once a frame, whether a load was in progress at its start and at its end and
// whether the active scene changed in it (a load that ends switches scenes at the
// end of its last frame; LoadSceneNow builds and switches inside one frame).
class SceneLoadFrames {
 public:
  bool Frame(bool loadingAtStart, bool loadingAtEnd, bool switchedScene) {
    // The frame after a switch runs the new scene's first Start calls.
    const bool startsNewScene = previousSwitched_;
    previousSwitched_ = switchedScene;
    return loadingAtStart || loadingAtEnd || switchedScene || startsNewScene;
  }

 private:
  bool previousSwitched_ = false;
};

// Peak resident memory of the process in MB.
double PeakMemoryMb();

}  // namespace sc::app
