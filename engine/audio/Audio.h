#pragma once
// The audio model: clips, sources, a mixer with named decibel parameters and a
// global listener volume. Playback advances with real time whether or not a sound
// device is open, so "is playing" and positions behave the same headless.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace sc {

// A flag shared between threads that copies take the value of.
class SharedFlag {
 public:
  SharedFlag() = default;
  explicit SharedFlag(bool on) : on_(on) {}
  SharedFlag(const SharedFlag& o) : on_(o.get()) {}
  SharedFlag& operator=(const SharedFlag& o) {
    on_.store(o.get(), std::memory_order_release);
    return *this;
  }
  bool get() const { return on_.load(std::memory_order_acquire); }
  void set(bool on) const { on_.store(on, std::memory_order_release); }

 private:
  mutable std::atomic<bool> on_{false};
};

// Whether a clip's samples are there yet. A clip may be handed out before its
// sound is made (the sound bank makes them on worker threads while the game
// starts): until it is ready nothing but the main thread's flag test may touch
// `frequency` or `samples`. Ready unless told otherwise.
struct ClipReady : SharedFlag {
  ClipReady() : SharedFlag(true) {}
};

// Mono sound, either as floats (-1..1) or, when `samples` is empty, as 16-bit
// PCM (full scale 32767): the game's own sounds are kept that way, half the
// memory of floats and well below anything a player hears.
struct AudioClip {
  std::string name;
  int frequency = 44100;
  std::vector<float> samples;  // mono, -1..1
  std::vector<int16_t> pcm{};  // used when `samples` is empty
  // Made clips are ready; one still being made plays nothing (a source playing
  // it holds at its start, a one-shot waits) and has no length yet.
  ClipReady readiness{};
  // Set by the mixer when a source plays the clip before it is made: a sound
  // made only on demand (the radio's tracks) is then made.
  SharedFlag wanted{};
  bool ready() const { return readiness.get(); }
  size_t frames() const { return samples.empty() ? pcm.size() : samples.size(); }
  // Sample `i` (< frames()) as -1..1.
  float At(size_t i) const { return samples.empty() ? float(pcm[i]) * (1.0f / 32767.0f) : samples[i]; }
  float length() const { return ready() && frequency > 0 ? float(frames()) / float(frequency) : 0; }
};
using ClipRef = std::shared_ptr<const AudioClip>;
class AudioSource;

// Named exposed parameters in decibels; groups read "<Group>Volume" ("MusicVolume").
class AudioMixer {
 public:
  bool SetFloat(const std::string& name, float dB);
  bool GetFloat(const std::string& name, float& dB) const;
  void Expose(const std::string& name, float dB = 0) { params_[name] = dB; }
  // Linear gain of a group: 10^(dB/20) of its "<group>Volume" parameter.
  float GroupGain(const std::string& group) const;

 private:
  std::map<std::string, float> params_;
};

// The player's settings per mixer group ("Music", "SFX"): a volume 0..1 and a
// mute that every source of the group follows, a fixed level of the group in the
// mix (trim, dB) that sets music under effects, and whether the group plays on
// through a listener pause (music under the pause menu). Groups never set are at
// volume 1, unmuted, 0 dB. The settings live for the whole run, across scenes.
class AudioGroups {
 public:
  static void SetVolume(const std::string& group, float volume);  // clamped to 0..1
  static float volume(const std::string& group);
  static void SetMute(const std::string& group, bool mute);
  static bool mute(const std::string& group);
  static void SetTrim(const std::string& group, float dB);
  static float trim(const std::string& group);
  static void SetPlaysThroughPause(const std::string& group, bool plays);
  static bool playsThroughPause(const std::string& group);
  // The group's linear gain for `s`: trim, times volume and mute unless the source
  // carries the group's setting itself.
  static float Gain(const AudioSource& s);
};

class AudioListener {
 public:
  static float volume();
  static void SetVolume(float v);
  static bool pause();
  static void SetPause(bool p);
};

class AudioSource : public Component {
 public:
  ClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  // Paused by AudioListener::SetPause unless this is set (menus, ad cards).
  bool ignoreListenerPause = false;
  std::shared_ptr<AudioMixer> mixer;
  std::string mixerGroup;  // "Music", "SFX", ...
  // This source's own volume and mute are its group's setting (the audio manager
  // writes the saved volume into them), so the group's volume and mute are not
  // applied a second time; the group's trim still is.
  bool carriesGroupSetting = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const ClipRef& c, float volumeScale = 1);
  bool isPlaying() const;
  float time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  double position_ = 0;  // seconds into the clip
  bool playing_ = false;
  bool paused_ = false;
};

// A sound being mixed: the main voice of a source or one of its one-shots.
struct Voice {
  AudioSource* source = nullptr;
  ClipRef clip;
  double position = 0;  // seconds
  float volumeScale = 1;
  bool oneShot = false;
};

class AudioSystem {
 public:
  // Advances playback by `seconds` of real time; when `out` is given, mixes
  // `frames` stereo frames at `rate` into it (interleaved, added).
  static void Advance(float seconds);
  static void Mix(float* out, int frames, int rate);
  // What goes to the device: clears `out`, mixes, then limits the sum so no
  // sample leaves +-kCeiling however many sounds pile up. The limiter grabs a peak
  // at once and lets go over about 0.2 s, so a burst dips the mix briefly
  // instead of clipping.
  static void MixOutput(float* out, int frames, int rate);
  static constexpr float kCeiling = 0.891f;  // -1 dBFS
  static int voiceCount();
  static int oneShotCount(const AudioSource* s);
  static void Reset();

 private:
  friend class AudioSource;
  static void Register(AudioSource* s);
  static void Unregister(AudioSource* s);
};

}  // namespace sc
