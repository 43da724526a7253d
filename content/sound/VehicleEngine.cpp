#include "content/sound/VehicleEngine.h"

#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "kits/vehicle/CarController.h"

namespace sc::content {

void AddEngineSound(Scene& s, CarController& car, const std::string& clip) {
  SceneObject* o = s.CreateObject("Engine", &car.transform());
  o->transform().SetLocalPosition({0, 0.8f, 1.2f});
  auto* src = o->AddComponent<AudioSource>();
  src->clip = SoundBank::Get(clip);
  src->loop = true;
  // The note sits under the effects (horn, checkpoints) and near the music.
  src->volume = 0.5f;
  src->mixerGroup = "SFX";
  car.engineSound = src;
  // Idle a little under half the recorded revs, the top a little over them.
  car.minEnginePitch = 0.45f;
  car.maxEnginePitch = 1.25f;
}

}  // namespace sc::content
