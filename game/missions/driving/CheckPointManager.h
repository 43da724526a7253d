#pragma once
// One checkpoint of a delivery route, on the checkpoint's trigger object. The
// player's vehicle driving through adds `timeValue` seconds to the level timer
// once, plays the checkpoint sound, moves the route on, leaves a floating
// "+15sec" label where the checkpoint stood and removes the checkpoint 0.2 s later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

struct Template;
class CheckPointSystem;

class CheckPointManager : public Behaviour {
 public:
  Ref<CheckPointSystem> currentLevelSystem;
  // 3D text label; its template carries the floating-label component that offsets,
  // jitters and later removes it.
  const Template* floatingText = nullptr;
  float timeValue = 0;  // seconds added
  bool hasCollided = false;

  void OnTriggerEnter(Collider& other) override;

  // "+" and the seconds rounded to a whole number, then "sec": 15 -> "+15sec".
  static std::string LabelFor(float seconds);
};

}  // namespace sc
