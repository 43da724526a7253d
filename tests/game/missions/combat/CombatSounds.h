#pragma once
// An audio manager for the combat tests that knows the named effects the combat
// components play, so a test can tell which one played last.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace sc::test {

inline ClipRef SilentClip(const std::string& name) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->frequency = 10;
  c->samples.assign(3, 0.0f);
  return c;
}

// Call inside a build scope.
inline AudioManager* MakeCombatSounds(Scene& s) {
  SceneObject* o = s.CreateObject("AudioManager");
  auto* am = o->AddComponent<AudioManager>();
  am->sfXSource = s.CreateObject("Sfx", &o->transform())->AddComponent<AudioSource>();
  am->musicSource = s.CreateObject("Music", &o->transform())->AddComponent<AudioSource>();
  for (const char* n : {"PlaneDown", "TankShoot", "FinalHit", "DestroyerSound", "MineExplosion"})
    am->sfXSounds.push_back({n, SilentClip(n)});
  am->impactSounds.push_back({"Impact", SilentClip("Impact")});
  return am;
}

// Name of the effect the manager played last ("" when none).
inline std::string LastSfx() {
  AudioManager* am = AudioManager::Instance.get();
  if (!am || !am->sfXSource || !am->sfXSource->clip) return "";
  return am->sfXSource->clip->name;
}

}  // namespace sc::test
