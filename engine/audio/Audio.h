#pragma once
// The audio model: clips, sources, a mixer with named decibel parameters and a
// global listener volume. Playback advances with real time whether or not a sound
// device is open, so "is playing" and positions behave the same headless.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace sc {

struct AudioClip {
  std::string name;
  int frequency = 44100;
  std::vector<float> samples;  // mono, -1..1
  float length() const { return frequency > 0 ? float(samples.size()) / float(frequency) : 0; }
};
using ClipRef = std::shared_ptr<const AudioClip>;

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
  static int voiceCount();
  static int oneShotCount(const AudioSource* s);
  static void Reset();

 private:
  friend class AudioSource;
  static void Register(AudioSource* s);
  static void Unregister(AudioSource* s);
};

}  // namespace sc
