#pragma once
// One named clip of the audio manager's lists. Names are compared exactly
// (case-sensitive), so "button click" does not find "Button Click".
#include <string>

#include "engine/audio/Audio.h"

namespace sc {

struct Sound {
  std::string name;
  ClipRef clip;
};

}  // namespace sc
