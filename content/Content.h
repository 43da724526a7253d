#pragma once
// Everything the game needs registered before the first scene: scenes,
// templates, sounds.
namespace sc::content {
// With `soundsInBackground` (the window) the sounds are made by background
// workers (StartMakingSounds) instead of before the first scene; headless runs
// keep every sound made up front, so they stay repeatable frame for frame.
void Initialize(bool soundsInBackground = false);
}  // namespace sc::content
