// InGameUIManager: the best time of a won delivery or race (see InGameUIManager.h).
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/GameAnalytics.h"
#include "game/core/BestTimes.h"
#include "game/core/LevelStopwatch.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void InGameUIManager::RecordBestTime() {
  auto* watch = GetComponent<LevelStopwatch>();
  const int level = Prefs::GetInt(keys::selectedJeepLevel, 0);
  const BestTimes::Outcome out = watch ? BestTimes::Record(level, watch->elapsed) : BestTimes::Outcome{};
  if (bestTimeText) {
    // Free roam and a level with no clock show no line rather than a time of 0.
    bestTimeText->object().SetActive(out.recorded);
    if (out.recorded) {
      std::string line = "Time " + BestTimes::Format(watch->elapsed) + "   ";
      line += out.newBest ? std::string("New best") : "Best " + BestTimes::Format(*out.best);
      bestTimeText->SetText(line);
    }
  }
  // The record itself, in tenths of a second so the name stays plain letters and
  // digits: "Mode1BestTime3_834" is 83.4 s on driving level 3.
  if (out.newBest)
    GameAnalytics::CustomAnalytics("Mode1BestTime" + std::to_string(level) + "_" +
                                   std::to_string(std::lround(*out.best * 10)));
}

}  // namespace sc
