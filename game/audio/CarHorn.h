#pragma once
// A horn on its own audio source, so it can sound over the effects source.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace sc {

class CarHorn : public Behaviour {
 public:
  void Start() override;
  // Bound to the horn control: pressed starts the horn, released stops it.
  void PlayHorn();
  void StopHorn();

 private:
  Ref<AudioSource> source;
};

}  // namespace sc
