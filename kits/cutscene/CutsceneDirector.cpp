/*
 * Plays a cutscene by moving a clock and putting the scene in the state of each moment. Play,
 * Update, SetTime and Evaluate all lead to Apply, which places cameras, switches objects and runs
 * sounds; its last two arguments tell natural playback from a jump. started_ says a cutscene is
 * under way, even while paused, and state_ whether its clock runs. With none under way, Apply
 * still moves the cameras but leaves the objects alone.
 */
#include "kits/cutscene/CutsceneDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "kits/camera/VirtualCamera.h"

namespace sc {
namespace {
void PlaceCamera(const CameraTrack& track, float t) {
  if (track.poses.empty()) return;
  SceneObject* target = track.target.get();
  if (!target) {
    Camera* main = Camera::main();
    if (!main) return;
    target = &main->object();
  }
  const auto& poses = track.poses;
  CameraPose pose = poses.front();
  // Before its first pose a track holds the first one, and from its last pose on it holds the
  // last.
  if (t >= poses.back().time) {
    pose = poses.back();
  } else if (t > poses.front().time) {
    // Finds the first pose at or after t; there is one, since t lies before the last. Two poses at
    // one time make a cut: with times 2, 4, 4, 6, t = 4 shows the second pose and a moment later
    // the move starts from the third.
    size_t i = 1;
    while (i < poses.size() && poses[i].time < t) ++i;
    const CameraPose& a = poses[i - 1];
    const CameraPose& b = poses[i];
    float span = b.time - a.time;
    float f = span > 0 ? math::Clamp01((t - a.time) / span) : 1;
    // With poses at 2 and 6, t = 3 gives f = 0.25, eased to about 0.156.
    if (track.smooth) f = f * f * (3 - 2 * f);
    pose.position = glm::mix(a.position, b.position, f);
    pose.rotation = math::Slerp(a.rotation, b.rotation, f);
    pose.fieldOfView = math::Lerp(a.fieldOfView, b.fieldOfView, f);
  }
  target->transform().SetPositionAndRotation(pose.position, pose.rotation);
  if (auto* v = target->GetComponent<VirtualCamera>()) v->lensFieldOfView = pose.fieldOfView;
  if (auto* c = target->GetComponent<Camera>()) c->fieldOfView = pose.fieldOfView;
}
}  // namespace

float CutsceneDirector::duration() const { return playableAsset ? playableAsset->duration : 0; }

void CutsceneDirector::Play(CutsceneRef asset) {
  // Stop comes before the new asset is set, because the held sounds to silence are found through
  // the old one.
  if (started_) Stop();
  playableAsset = std::move(asset);
  Play();
}

void CutsceneDirector::Play() {
  if (!playableAsset) return;
  // Playing again from the start silences held sounds but does not raise onStopped.
  if (started_) StopHeldSounds();
  started_ = true;
  state_ = PlayState::Playing;
  time_ = 0;
  // The opening moment is applied at once, cues at 0 included.
  Apply(0, -1, true);
}

void CutsceneDirector::Stop() {
  bool wasGoing = started_;
  StopHeldSounds();
  started_ = false;
  state_ = PlayState::Paused;
  time_ = 0;
  // Raised last, so listeners find the director already stopped and back at 0.
  if (wasGoing) onStopped.Invoke();
}

void CutsceneDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  ForHeldSounds([](AudioSource& src) { src.Pause(); });
}

void CutsceneDirector::Resume() {
  if (!started_ || state_ == PlayState::Playing) return;
  state_ = PlayState::Playing;
  ForHeldSounds([](AudioSource& src) { src.UnPause(); });
}

void CutsceneDirector::ForHeldSounds(const std::function<void(AudioSource&)>& fn) {
  if (!playableAsset) return;
  // A source whose clip has been changed since no longer belongs to the cue and is left alone.
  for (const auto& cue : playableAsset->sounds)
    if (cue.held)
      if (AudioSource* src = SourceFor(cue); src && src->clip == cue.clip) fn(*src);
}

AudioSource* CutsceneDirector::SourceFor(const SoundCue& cue) const {
  return cue.source ? cue.source.get() : audioSource.get();
}

void CutsceneDirector::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  // The position may lie past the end; only the moment shown is capped to the duration.
  time_ = std::max(0.0f, seconds);
  // A jump plays none of the one-shots it skips over.
  Apply(std::min(time_, duration()), time_, false);
}

void CutsceneDirector::Evaluate() { Apply(std::min(time_, duration()), time_, false); }

void CutsceneDirector::Start() {
  if (playOnAwake && !started_) Play();
}

void CutsceneDirector::Update() {
  if (state_ != PlayState::Playing || !playableAsset) return;
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  float from = time_;
  float end = duration();
  time_ += dt;
  if (time_ < end) {
    Apply(time_, from, true);
    return;
  }
  switch (wrapMode) {
    case DirectorWrapMode::Loop:
      if (end > 0) {
        // A 10 second cutscene stepping from 9.9 to 10.2 first plays the cues up to 10, then shows
        // 0.2 with the cues from 0 to 0.2. The second call passes -1 because the range leaves out
        // its lower end, and a cue at 0 would be missed.
        Apply(end, from, true);
        time_ = std::fmod(time_, end);
        Apply(time_, -1, true);
        break;
      }
      [[fallthrough]];
    case DirectorWrapMode::None:
      Apply(end, from, true);
      // Stop applies no moment of its own, so cameras and objects stay as the end left them.
      Stop();
      break;
    case DirectorWrapMode::Hold:
      Apply(end, from, true);
      // The state stays Playing. The next frame starts from the end, so its range is empty and no
      // one-shot plays twice.
      time_ = end;
      break;
  }
}

// A switched-off director holds its place and goes on when switched on again.
void CutsceneDirector::OnDisable() {
  // Only a running cutscene is marked, so one paused by hand stays paused when the director is
  // switched on again.
  if (state_ != PlayState::Playing) return;
  Pause();
  pausedByDisable_ = true;
}

void CutsceneDirector::OnEnable() {
  if (!pausedByDisable_) return;
  pausedByDisable_ = false;
  Resume();
}

void CutsceneDirector::StopHeldSounds() {
  ForHeldSounds([](AudioSource& src) { src.Stop(); });
}

// `t` is the moment to show; one-shots with a time in (passedFrom, t] are played
// when `firePassed` (natural playback), never on a jump.
void CutsceneDirector::Apply(float t, float passedFrom, bool firePassed) {
  if (!playableAsset) return;
  const CutsceneAsset& a = *playableAsset;
  bool going = started_;
  for (const auto& track : a.cameraTracks) PlaceCamera(track, t);
  if (going)
    for (const auto& clip : a.activations)
      if (clip.target) clip.target->SetActive(t >= clip.start && t < clip.end);
  bool playing = state_ == PlayState::Playing;
  for (const auto& cue : a.sounds) {
    AudioSource* src = SourceFor(cue);
    if (!src || !cue.clip) continue;
    if (cue.held) {
      float into = t - cue.time;
      // For a 3 second clip cued at 4, t = 5.5 is 1.5 into it and t = 7 is just past it.
      bool inside = going && into >= 0 && into < cue.clip->length();
      if (!inside) {
        // If the source carries a different clip, something else has taken it over and must not be
        // cut off.
        if (src->clip == cue.clip) src->Stop();
        continue;
      }
      if (src->clip != cue.clip) {
        src->Stop();
        src->clip = cue.clip;
        src->volume = cue.volume;
        src->loop = false;
      }
      // Paused at a jump: the sound is only moved, it starts again on Resume.
      if (playing && !src->isPlaying()) {
        src->Play();
        src->SetTime(into);
      } else if (!firePassed) {
        // In natural playback a running sound is left to run; only a jump or Evaluate seeks it.
        src->SetTime(into);
      }
    } else if (firePassed && going && cue.time > passedFrom && cue.time <= t) {
      src->PlayOneShot(cue.clip, cue.volume);
    }
  }
}

}  // namespace sc
