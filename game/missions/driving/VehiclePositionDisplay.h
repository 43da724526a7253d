#pragma once
// The live race board: after every frame's updates it takes each of the four
// vehicles' signed offset from the finish along the world x axis, sorts them and
// shows the third, second and first smallest on its three lines. Elements 0 to 2
// are the opponents (set in the level); element 3 is the player's vehicle, found
// by its tag when the board starts.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class VehiclePositionDisplay : public Behaviour {
 public:
  Ref<SceneObject> endPos;
  std::array<Ref<SceneObject>, 4> carsArray;
  std::array<Ref<SceneObject>, 4> carsTransfomArray;  // the same vehicles, for their transforms
  std::array<float, 4> carXDistance{};
  Ref<Text> firstPos, secondPos, thirdPos;

  void Start() override;
  void LateUpdate() override { UpdateLeaderBoard(); }
  void UpdateLeaderBoard();
};

}  // namespace sc
