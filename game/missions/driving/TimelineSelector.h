#pragma once
// The intro cutscene of the driving levels, on the cutscene object that the
// gameplay controller activates in the driving mode. When first enabled it plays
// the intro of the selected driving level (element n - 1 of `asset`); the scene
// binds the delivery cutscenes and the skip control (StopTimeLine).
//
// The intro ends when its cutscene stops or reaches its end, or when it is
// skipped; `OnTimeLineEnd` is raised once then (a race starts its countdown on it)
// and the cutscene's camera and sound are hidden, so the view goes back to the
// vehicle the same way a skip does.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "kits/cutscene/CutsceneAsset.h"

namespace sc {

class CutsceneDirector;

class TimelineSelector : public Behaviour {
 public:
  // The first selector created; cleared when it goes.
  static inline Ref<TimelineSelector> Instance;

  Ref<CutsceneDirector> director;
  std::vector<CutsceneRef> asset;  // element n - 1: the intro of driving level n
  CutsceneRef jeepDeliver;
  CutsceneRef truckDeliver;
  Ref<SceneObject> cutsceneAudio;
  Ref<SceneObject> cutsceneCamera;  // drives the main camera from the cutscene's cameras
  Hook<> OnTimeLineStart;
  Hook<> OnTimeLineEnd;

  void Awake() override;
  void Start() override;  // plays the level's intro
  void Update() override;
  void OnDestroy() override;

  void TimeLinestart();
  void JeepDeliverTimeline();
  void TruckDeliverTimeline();
  void StopTimeLine();  // the skip: jumps to 20 s, hides the camera and the sound

  // True from the intro's start until it has ended.
  bool introPlaying() const { return introPlaying_; }
  // True once the intro has ended (played out, skipped, or there was none). Before
  // the selector's first frame it is false, so a race that starts in the same
  // frame still waits for the intro.
  bool introEnded() const { return introEnded_; }

 private:
  void EndIntro();
  bool introPlaying_ = false;
  bool introEnded_ = false;
};

}  // namespace sc
