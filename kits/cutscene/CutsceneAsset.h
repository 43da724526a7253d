#pragma once
// What a cutscene plays, as data the scene builds: camera moves between poses,
// objects switched on for a stretch of time, and sounds at set times. The
// director plays one asset at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class SceneObject;

struct CameraPose {
  float time = 0;  // seconds from the start of the cutscene
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;
};

// Moves one camera through its poses (kept in time order by the builder). The
// target is a virtual camera's object or a plain camera; without one the track
// moves the main camera.
struct CameraTrack {
  Ref<SceneObject> target;
  std::vector<CameraPose> poses;
  bool smooth = true;  // ease in and out of every pose instead of moving at an even pace
};

// The target is active from `start` up to `end` and inactive outside it while the
// cutscene plays; afterwards it is left as the cutscene left it.
struct ActivationClip {
  Ref<SceneObject> target;
  float start = 0;
  float end = 0;
};

// A sound at a time. A one-shot plays when playback passes its time (a jump over
// it skips it). A held sound plays as its source's main clip and follows the
// playing position: a jump seeks into it, stopping the cutscene stops it.
struct SoundCue {
  float time = 0;
  ClipRef clip;
  Ref<AudioSource> source;  // empty: the director's own audio source
  float volume = 1;
  bool held = false;
};

struct CutsceneAsset {
  std::string name;
  float duration = 0;  // seconds
  std::vector<CameraTrack> cameraTracks;
  std::vector<ActivationClip> activations;
  std::vector<SoundCue> sounds;
};
using CutsceneRef = std::shared_ptr<CutsceneAsset>;

}  // namespace sc
