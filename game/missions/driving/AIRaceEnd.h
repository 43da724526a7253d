#pragma once
// The finish zone of a race level, where the race is decided. The player wins by
// crossing first or second; the race is lost the moment a second opponent has
// crossed before the player. A win runs a short celebration on the player's
// vehicle (its children 7 to 10, 1.2 s apart) and then the special vehicle
// progression, whose Continue leads to the level-complete panel; a loss shows the
// fail panel. Once decided, nothing entering the zone has an effect.
//
// When it starts, the race holds its opponents on the grid and runs the gameplay
// controller's countdown as soon as the level's intro cutscene has ended (at once
// without one); "GO" releases the opponents and the player's vehicle, whose engine
// is off until then. Races never time out.
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class AIRaceEnd : public Behaviour {
 public:
  // Opponents across before the player, then + 1 at the player's finish: 0 for a
  // first place, 1 for a second.
  int posIndex = -1;
  Ref<SceneObject> triggeringCar;
  bool hasEnded = false;
  // Child 0 of this object is the finish marker; the player's vehicle carries its
  // celebration objects as children 6 to 10.

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  void LevelCleared();  // the race win outcome
  void LevelFailed();   // the race loss outcome

  // The race reward the clear panel shows: "selectedAILevel" x 50 + 150 coins, and a
  // bonus of 350 for a first place, 300 for a second.
  static int RaceCoins(int selectedAILevel) { return selectedAILevel * 50 + 150; }
  static int RaceBonus(int posIndex) { return 350 - posIndex * 50; }

 private:
  Task FinishSequence();
  Task ReleaseAtGo();  // the player's engine starts at "GO"
  void StartCountDown();
  // Opponents already counted: an opponent with several colliders crosses once.
  std::unordered_set<const SceneObject*> counted_;
};

}  // namespace sc
