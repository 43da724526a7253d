#pragma once
// Scene-wide look: the sky gradient, the ambient light from sky and ground, and the
// fog that fades distant things into the horizon. A scene builder sets these; they
// go back to the defaults with Reset (the renderer never changes them).
#include "engine/ui/Ui.h"

namespace sc {

struct RenderSettings {
  Color skyTop = Color::Hex(0x5E8BB8);
  Color skyHorizon = Color::Hex(0xC9D6D2);
  Color groundColor = Color::Hex(0x5D5A3C);  // below the horizon (seen from planes)
  Color ambientSky = Color::Hex(0x8FA3B5);
  Color ambientGround = Color::Hex(0x5E5640);
  float ambientIntensity = 0.55f;
  bool fog = true;
  Color fogColor = Color::Hex(0xC9D6D2);
  float fogStart = 120;  // metres
  float fogEnd = 900;

  static RenderSettings& Get();
  static void Reset();
};

}  // namespace sc
