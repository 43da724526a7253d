#pragma once
// The impact of the tank gun's final shell: it strikes an enemy once through its
// EnemyHealth and, whatever it hit, the shell's visible part goes, the explosion
// shows and "FinalHit" and "DestroyerSound" play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class EnemyDestroyer : public Behaviour {
 public:
  Ref<SceneObject> explosionParticles;  // inactive until impact
  Ref<SceneObject> movingShell;         // the flying shell's visible part

  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool struck_ = false;  // the shell explodes once
};

}  // namespace sc
