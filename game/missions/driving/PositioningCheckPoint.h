#pragma once
// The finish-order board, on a trigger at the finish line: it names each vehicle
// as it crosses ("First : " and the vehicle's name, then Second, Third, Fourth)
// and, for the player, the place reached ("2 out of 4"). After the fourth arrival
// it switches its trigger off and records no more.
#include <array>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class PositioningCheckPoint : public Behaviour {
 public:
  Ref<Text> pos1, pos2, pos3, pos4;
  std::array<Ref<SceneObject>, 4> posAcheived;  // element k took place k + 1
  int posIndex = -1;                            // the last place recorded
  Ref<Text> currentPlayerPos;

  void OnTriggerEnter(Collider& other) override;

 private:
  // A vehicle with several colliders arrives once.
  std::unordered_set<const SceneObject*> arrived_;
};

}  // namespace sc
