#pragma once
// The ordered checkpoint route of a delivery level. Only the checkpoint to reach
// next is active (visible and armed); passing it hides it and reveals the one after.
// After the last one nothing is shown and further hits do nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class CheckPointSystem : public Behaviour {
 public:
  // Driving order; all but the first start inactive in the level.
  std::vector<Ref<SceneObject>> CheckPoints;
  int currentIndex = 0;  // the checkpoint to reach next

  void Start() override;  // shows the current checkpoint
  void CheckPointHit();   // the current checkpoint was passed

 private:
  void SetActiveAt(int index, bool active);
};

}  // namespace sc
