#pragma once
// How much of the look the window can afford this run. Only the window front end
// changes it (from the player's quality setting); every other run, headless ones
// included, keeps the full look below, so what a run simulates never depends on it.
namespace sc {

struct RenderQuality {
  float resolutionScale = 1;    // of the view's pixels the 3D frame is drawn at (0.5..1)
  float particleScale = 1;      // of each particle system's emission and cap (0..1)
  float drawDistanceScale = 1;  // of each camera's far plane; the fog ends before it
  bool simpleLighting = false;  // one flat ambient instead of the sky/ground blend
  bool smoothUpscale = true;    // a frame below full resolution is stretched smoothed, else pixel by pixel
  // Blended particle pixels a frame may cover, in whole views; past it the puffs
  // are thinned out evenly (ParticleFill.h). 0 = no limit.
  float particleFillScreens = 0;

  static RenderQuality& Get();
  static void Reset();
};

}  // namespace sc
