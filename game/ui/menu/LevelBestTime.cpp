/*
 * Looks up the level's best time once and shows the label only when there is one.
 */
#include "game/ui/menu/LevelBestTime.h"

#include "engine/core/SceneObject.h"
#include "game/core/BestTimes.h"

namespace sc {

void LevelBestTime::Start() {
  if (!label) return;
  const auto best = BestTimes::Get(level);
  label->object().SetActive(best.has_value());
  if (best) label->SetText("BEST " + BestTimes::Format(*best));
}

}  // namespace sc
