#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace sc {
namespace {
struct Mixer {
  std::vector<AudioSource*> sources;
  std::vector<Voice> oneShots;
  float listenerVolume = 1;
  bool listenerPause = false;
};
Mixer& M() {
  static Mixer m;
  return m;
}
bool Held(const AudioSource* s) { return M().listenerPause && !s->ignoreListenerPause; }
float Gain(const AudioSource* s, float scale) {
  if (s->mute) return 0;
  float g = s->volume * scale * M().listenerVolume;
  if (s->mixer && !s->mixerGroup.empty()) g *= s->mixer->GroupGain(s->mixerGroup);
  return g;
}
}  // namespace

bool AudioMixer::SetFloat(const std::string& name, float dB) {
  params_[name] = dB;
  return true;
}
bool AudioMixer::GetFloat(const std::string& name, float& dB) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  dB = it->second;
  return true;
}
float AudioMixer::GroupGain(const std::string& group) const {
  auto it = params_.find(group + "Volume");
  if (it == params_.end()) return 1;
  return it->second <= -80 ? 0 : std::pow(10.0f, it->second / 20.0f);
}

float AudioListener::volume() { return M().listenerVolume; }
void AudioListener::SetVolume(float v) { M().listenerVolume = std::clamp(v, 0.0f, 1.0f); }
bool AudioListener::pause() { return M().listenerPause; }
void AudioListener::SetPause(bool p) { M().listenerPause = p; }

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip) return;
  position_ = 0;
  playing_ = true;
  paused_ = false;
  AudioSystem::Register(this);
}
void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
}
void AudioSource::Pause() {
  if (playing_) paused_ = true;
}
void AudioSource::UnPause() { paused_ = false; }
void AudioSource::PlayOneShot(const ClipRef& c, float scale) {
  if (!isActiveAndEnabled() || !c) return;
  AudioSystem::Register(this);
  M().oneShots.push_back({this, c, 0, scale, true});
}
bool AudioSource::isPlaying() const { return playing_ && !paused_; }
float AudioSource::time() const { return float(position_); }
void AudioSource::SetTime(float s) {
  float len = clip ? clip->length() : 0;
  position_ = std::clamp(s, 0.0f, len);
}
void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}
void AudioSource::OnDisable() {
  Stop();
  AudioSystem::Unregister(this);
}
void AudioSource::OnDestroy() { AudioSystem::Unregister(this); }

void AudioSystem::Register(AudioSource* s) {
  auto& v = M().sources;
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
  auto& m = M();
  m.sources.erase(std::remove(m.sources.begin(), m.sources.end(), s), m.sources.end());
  m.oneShots.erase(std::remove_if(m.oneShots.begin(), m.oneShots.end(), [s](auto& v) { return v.source == s; }),
                   m.oneShots.end());
}

static float Sample(const AudioClip& c, double seconds) {
  double idx = seconds * c.frequency;
  size_t i = static_cast<size_t>(idx);
  if (i + 1 >= c.samples.size()) return i < c.samples.size() ? c.samples[i] : 0.0f;
  float f = float(idx - double(i));
  return c.samples[i] * (1 - f) + c.samples[i + 1] * f;
}

void AudioSystem::Mix(float* out, int frames, int rate) {
  auto& m = M();
  double step = 1.0 / rate;
  for (AudioSource* s : m.sources) {
    if (!s->playing_ || s->paused_ || Held(s) || !s->clip) continue;
    double len = s->clip->length();
    double pitchStep = step * std::max(0.01f, s->pitch);
    float g = Gain(s, 1);
    for (int f = 0; f < frames && s->playing_; ++f) {
      if (out && g > 0) {
        float v = Sample(*s->clip, s->position_) * g;
        out[2 * static_cast<ptrdiff_t>(f)] += v;
        out[2 * static_cast<ptrdiff_t>(f) + 1] += v;
      }
      s->position_ += pitchStep;
      if (s->position_ >= len) {
        if (s->loop && len > 0)
          s->position_ = std::fmod(s->position_, len);
        else
          s->Stop();
      }
    }
  }
  for (auto& v : m.oneShots) {
    if (Held(v.source)) continue;
    double len = v.clip->length();
    double pitchStep = step * std::max(0.01f, v.source->pitch);
    float g = Gain(v.source, v.volumeScale);
    for (int f = 0; f < frames && v.position < len; ++f) {
      if (out && g > 0) {
        float x = Sample(*v.clip, v.position) * g;
        out[2 * static_cast<ptrdiff_t>(f)] += x;
        out[2 * static_cast<ptrdiff_t>(f) + 1] += x;
      }
      v.position += pitchStep;
    }
  }
  m.oneShots.erase(
      std::remove_if(m.oneShots.begin(), m.oneShots.end(), [](auto& v) { return v.position >= v.clip->length(); }),
      m.oneShots.end());
  m.sources.erase(std::remove_if(m.sources.begin(), m.sources.end(),
                                 [&](AudioSource* s) {
                                   if (s->playing_) return false;
                                   for (auto& v : m.oneShots)
                                     if (v.source == s) return false;
                                   return true;
                                 }),
                  m.sources.end());
}

void AudioSystem::Advance(float seconds) {
  // Without a device: step positions at a coarse rate, no output.
  auto& m = M();
  for (AudioSource* s : m.sources) {
    if (!s->playing_ || s->paused_ || Held(s) || !s->clip) continue;
    double len = s->clip->length();
    s->position_ += seconds * std::max(0.01f, s->pitch);
    if (s->position_ >= len) {
      if (s->loop && len > 0)
        s->position_ = std::fmod(s->position_, len);
      else
        s->Stop();
    }
  }
  for (auto& v : m.oneShots)
    if (!Held(v.source)) v.position += seconds * std::max(0.01f, v.source->pitch);
  Mix(nullptr, 0, 44100);  // drops finished voices
}

int AudioSystem::voiceCount() {
  int n = static_cast<int>(M().oneShots.size());
  for (auto* s : M().sources)
    if (s->isPlaying()) ++n;
  return n;
}

int AudioSystem::oneShotCount(const AudioSource* s) {
  int n = 0;
  for (auto& v : M().oneShots)
    if (v.source == s) ++n;
  return n;
}

void AudioSystem::Reset() { M() = Mixer{}; }

}  // namespace sc
