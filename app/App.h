#pragma once
#include <functional>

#include "app/Options.h"

namespace sc::app {

// Runs the game with the given options; returns the process exit status.
int Run(const Options& o);

// Called once per frame before the engine steps (the script runner, the pilot);
// returns -1 to go on, or an exit status to stop the run.
using FrameDriver = std::function<int(float dt)>;
void AddFrameDriver(FrameDriver d);

}  // namespace sc::app
