/*
 * Runs a driving level's intro from start to a single end event. Start picks the cutscene by the
 * saved level number, Update watches the director, and both a natural end and a skip go through
 * EndIntro, where introPlaying_ lets just the first caller pass.
 */
#include "game/missions/driving/TimelineSelector.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "kits/cutscene/CutsceneDirector.h"

namespace sc {

void TimelineSelector::Awake() {
  if (!Instance) Instance = this;
}

void TimelineSelector::OnDestroy() {
  // A second selector leaves the registered one in place when it is destroyed.
  if (Instance.get() == this) Instance.reset();
}

void TimelineSelector::Start() { TimeLinestart(); }

void TimelineSelector::TimeLinestart() {
  if (cutsceneCamera && !cutsceneCamera->activeInHierarchy()) cutsceneCamera->SetActive(true);
  int n = Prefs::GetInt(keys::selectedJeepLevel, 1);
  // Levels count from 1: level 3 plays asset[2], and a number outside the list or an empty slot
  // takes the other branch.
  if (director && n >= 1 && n <= static_cast<int>(asset.size()) && asset[static_cast<size_t>(n - 1)]) {
    director->Play(asset[static_cast<size_t>(n - 1)]);
    introPlaying_ = true;
  } else {
    // A level without an intro of its own starts straight away.
    Log::Warning("driving level {} has no intro cutscene ({} intros)", n, asset.size());
    // Set so that EndIntro gets past its guard and raises the end event.
    introPlaying_ = true;
    EndIntro();
  }
  OnTimeLineStart.Invoke();
}

void TimelineSelector::JeepDeliverTimeline() {
  if (director && jeepDeliver) director->Play(jeepDeliver);
}

void TimelineSelector::TruckDeliverTimeline() {
  if (director && truckDeliver) director->Play(truckDeliver);
}

void TimelineSelector::StopTimeLine() {
  if (director) director->SetTime(20);
  if (cutsceneAudio) cutsceneAudio->SetActive(false);
  if (cutsceneCamera) cutsceneCamera->SetActive(false);
  EndIntro();
}

void TimelineSelector::Update() {
  if (!introPlaying_) return;
  if (!director || director->state() != PlayState::Playing || director->time() >= director->duration()) EndIntro();
}

void TimelineSelector::EndIntro() {
  if (!introPlaying_) return;
  // Cleared before the event, so a listener that calls StopTimeLine does not raise it again.
  introPlaying_ = false;
  introEnded_ = true;
  if (cutsceneAudio) cutsceneAudio->SetActive(false);
  if (cutsceneCamera) cutsceneCamera->SetActive(false);
  OnTimeLineEnd.Invoke();
}

}  // namespace sc
