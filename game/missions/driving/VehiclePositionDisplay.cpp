#include "game/missions/driving/VehiclePositionDisplay.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"

namespace sc {

void VehiclePositionDisplay::Start() {
  SceneObject* player = Engine::FindWithTag("Player");
  carsArray[3] = player;
  carsTransfomArray[3] = player;
}

void VehiclePositionDisplay::UpdateLeaderBoard() {
  if (!endPos) return;
  float endX = endPos->transform().position().x;
  // A vehicle that is gone keeps its last offset, so the board never reads a
  // missing object.
  for (size_t i = 0; i < carsTransfomArray.size(); ++i)
    if (SceneObject* car = carsTransfomArray[i] ? carsTransfomArray[i].get() : carsArray[i].get())
      carXDistance[i] = car->transform().position().x - endX;
  std::array<float, 4> sorted = carXDistance;
  std::sort(sorted.begin(), sorted.end());
  if (firstPos) firstPos->SetText(fmt::format("{}", sorted[2]));
  if (secondPos) secondPos->SetText(fmt::format("{}", sorted[1]));
  if (thirdPos) thirdPos->SetText(fmt::format("{}", sorted[0]));
}

}  // namespace sc
