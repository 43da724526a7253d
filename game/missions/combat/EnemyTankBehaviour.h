#pragma once
// A stationary enemy tank: it turns once to face playerLocation when it comes in
// and fires a shell every shootInterval seconds, the first one shootInterval
// seconds after activation. Its aim ray only shows an impact; the damage is what
// the shell itself does when it reaches the player (DamagingProjectile). Shells
// and impacts are copies from the scene's EffectPool.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace sc {

struct Template;

class EnemyTankBehaviour : public Behaviour {
 public:
  float shootInterval = 5;           // seconds
  float rayDistance = 200;           // metres
  Ref<SceneObject> playerLocation;   // the point it aims at
  float cooldown = 0;                // seconds to the next shot
  Ref<SceneObject> shootPoint;       // muzzle
  const Template* bullet = nullptr;  // the shell
  const Template* explosionParticle = nullptr;
  RaycastHit hit;

  void Start() override;
  void Update() override;
  void Fire(const std::string& enemyTag);
};

}  // namespace sc
