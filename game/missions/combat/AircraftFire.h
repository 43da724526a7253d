#pragma once
// An attacking aircraft's gun: at a fixed period, drawn once as 7 to 10 whole
// seconds, the aircraft turns to the player's gun and fires its projectile, whose
// own components decide what it does on contact. A level may narrow or move the
// range the period is drawn from (a harder level's aircraft attack more often).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

struct Template;

class AircraftFire : public Behaviour {
 public:
  Ref<SceneObject> shootPoint;      // muzzle
  float shootInterval = 0;          // seconds; drawn at start
  float shootTimer = 0;             // seconds
  Ref<SceneObject> playerLocation;  // the point it turns to before each shot
  const Template* bullets = nullptr;
  int shortestInterval = 7;  // whole seconds, both ends drawn
  int longestInterval = 10;

  void Start() override;
  void Update() override;

 private:
  void Fire();
};

}  // namespace sc
