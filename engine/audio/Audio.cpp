/*
 * Keeps the sounding sources, their one-shots and the group settings in a single Mixer, and turns
 * them into stereo output. Play and PlayOneShot register a source; Mix then walks both lists,
 * steps positions in seconds, adds samples to the buffer and finally drops what has finished.
 * MixOutput wraps Mix with clearing and a limiter, while Advance steps the same positions when no
 * device is open. The lists hold raw source pointers, so a source must leave through Unregister,
 * which OnDisable and OnDestroy call.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

namespace sc {
namespace {
// The defaults match what the getters return for an unknown group, so a setter that creates an
// entry leaves the other settings neutral.
struct Group {
  float volume = 1;
  bool mute = false;
  float trimDb = 0;
  bool playsThroughPause = false;
};
struct Mixer {
  std::map<std::string, Group> groups;
  float limiterGain = 1;
  std::vector<AudioSource*> sources;
  std::vector<Voice> oneShots;
  float listenerVolume = 1;
  bool listenerPause = false;
};
Mixer& M() {
  static Mixer m;
  return m;
}
const Group* FindGroup(const std::string& name) {
  auto it = M().groups.find(name);
  return it == M().groups.end() ? nullptr : &it->second;
}
// A held voice is skipped by Mix and Advance and keeps its position, so it resumes where the
// listener pause caught it.
bool Held(const AudioSource* s) {
  if (!M().listenerPause || s->ignoreListenerPause) return false;
  const Group* g = s->mixerGroup.empty() ? nullptr : FindGroup(s->mixerGroup);
  return !(g && g->playsThroughPause);
}
// The factors multiply: at scale 1, source volume 0.5, listener 0.8 and group volume 0.5 with 0 dB
// trim give 0.2, and a mixer parameter of -20 dB brings that to 0.02.
float Gain(const AudioSource* s, float scale) {
  if (s->mute) return 0;
  float g = s->volume * scale * M().listenerVolume * AudioGroups::Gain(*s);
  if (s->mixer && !s->mixerGroup.empty()) g *= s->mixer->GroupGain(s->mixerGroup);
  return g;
}
// Release of the output limiter: the time constant of its return to unity gain.
constexpr float kLimiterRelease = 0.2f;  // seconds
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
  // -80 dB and below count as silence; above that, -20 dB gives 0.1.
  return it->second <= -80 ? 0 : std::pow(10.0f, it->second / 20.0f);
}

void AudioGroups::SetVolume(const std::string& group, float v) {
  // A NaN would pass through clamp, so non-finite input becomes silence; SetTrim maps it to 0 dB
  // instead.
  M().groups[group].volume = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
}
float AudioGroups::volume(const std::string& group) {
  const Group* g = FindGroup(group);
  return g ? g->volume : 1;
}
void AudioGroups::SetMute(const std::string& group, bool m) { M().groups[group].mute = m; }
bool AudioGroups::mute(const std::string& group) {
  const Group* g = FindGroup(group);
  return g && g->mute;
}
void AudioGroups::SetTrim(const std::string& group, float dB) {
  M().groups[group].trimDb = std::isfinite(dB) ? std::clamp(dB, -80.0f, 12.0f) : 0.0f;
}
float AudioGroups::trim(const std::string& group) {
  const Group* g = FindGroup(group);
  return g ? g->trimDb : 0;
}
void AudioGroups::SetPlaysThroughPause(const std::string& group, bool plays) {
  M().groups[group].playsThroughPause = plays;
}
bool AudioGroups::playsThroughPause(const std::string& group) {
  const Group* g = FindGroup(group);
  return g && g->playsThroughPause;
}
float AudioGroups::Gain(const AudioSource& s) {
  if (s.mixerGroup.empty()) return 1;
  const Group* g = FindGroup(s.mixerGroup);
  if (!g) return 1;
  float gain = std::pow(10.0f, g->trimDb / 20.0f);
  if (!s.carriesGroupSetting) gain *= g->mute ? 0.0f : g->volume;
  return gain;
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
// Leaves the source registered: Mix calls this while walking the source list, and an erase here
// would invalidate that walk. Mix removes idle sources at its end.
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
  // One-shots run beside the main voice: Stop, Pause and loop do not touch them, but disabling the
  // source drops them through Unregister.
  M().oneShots.push_back({this, c, 0, scale, true});
}
bool AudioSource::isPlaying() const { return playing_ && !paused_; }
float AudioSource::time() const { return float(position_); }
void AudioSource::SetTime(float s) {
  float len = clip ? clip->length() : 0;
  position_ = std::clamp(s, 0.0f, len);
}
// World sets enabledCalled_ before this callback, so Play passes its isActiveAndEnabled test.
// Later enables start the clip again too.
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
  // A source listed twice would be mixed twice per buffer and run at double speed.
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
  auto& m = M();
  m.sources.erase(std::remove(m.sources.begin(), m.sources.end(), s), m.sources.end());
  m.oneShots.erase(std::remove_if(m.oneShots.begin(), m.oneShots.end(), [s](auto& v) { return v.source == s; }),
                   m.oneShots.end());
}

// Linear interpolation: at 4 Hz, 0.625 s is index 2.5, the mean of samples 2 and 3. The last
// sample has no right neighbour and is returned as it is; beyond it comes 0.
static float Sample(const AudioClip& c, double seconds) {
  double idx = seconds * c.frequency;
  size_t i = static_cast<size_t>(idx);
  const size_t n = c.frames();
  if (i + 1 >= n) return i < n ? c.At(i) : 0.0f;
  float f = float(idx - double(i));
  return c.At(i) * (1 - f) + c.At(i + 1) * f;
}

void AudioSystem::Mix(float* out, int frames, int rate) {
  auto& m = M();
  double step = 1.0 / rate;
  for (AudioSource* s : m.sources) {
    if (s->playing_ && !s->paused_ && s->clip && !s->clip->ready()) s->clip->wanted.set(true);
    if (!s->playing_ || s->paused_ || Held(s) || !s->clip || !s->clip->ready()) continue;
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
        // fmod keeps the overshoot: in a 2 s loop 2.003 becomes 0.003, without a gap. Stop clears
        // playing_, which ends the frame loop.
        if (s->loop && len > 0)
          s->position_ = std::fmod(s->position_, len);
        else
          s->Stop();
      }
    }
  }
  for (auto& v : m.oneShots) {
    if (Held(v.source) || !v.clip->ready()) continue;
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
  // An unmade clip has length 0, so without the ready test a waiting one-shot at position 0 would
  // be dropped as finished.
  m.oneShots.erase(std::remove_if(m.oneShots.begin(), m.oneShots.end(),
                                  [](auto& v) { return v.clip->ready() && v.position >= v.clip->length(); }),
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

void AudioSystem::MixOutput(float* out, int frames, int rate) {
  if (!out || frames <= 0) return;
  std::fill(out, out + 2 * size_t(frames), 0.0f);
  Mix(out, frames, rate);
  auto& m = M();
  // The share of the gap to unity closed per frame: about 0.000113 at 44100, leaving 37% of the
  // gap after 0.2 s.
  const float release = 1.0f - std::exp(-1.0f / (kLimiterRelease * float(std::max(rate, 1))));
  float gain = m.limiterGain;
  for (size_t f = 0; f < size_t(frames); ++f) {
    float& l = out[2 * f];
    float& r = out[2 * f + 1];
    if (!std::isfinite(l)) l = 0;
    if (!std::isfinite(r)) r = 0;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const float wanted = peak * gain > kCeiling ? kCeiling / peak : 1.0f;
    // Peak 1.782 at gain 1 wants 0.5, taken at once. If the same peak follows, the product no
    // longer exceeds the ceiling, the gain creeps up, and the check below holds g at 0.5.
    gain = wanted < gain ? wanted : gain + (1.0f - gain) * release;
    // The gain may still be on its way up from an earlier peak: never past the ceiling.
    const float g = peak * gain > kCeiling ? kCeiling / peak : gain;
    l *= g;
    r *= g;
  }
  // Carried into the next buffer, so the release does not jump at the boundary.
  m.limiterGain = gain;
}

void AudioSystem::Advance(float seconds) {
  // Without a device: step positions at a coarse rate, no output.
  auto& m = M();
  for (AudioSource* s : m.sources) {
    if (s->playing_ && !s->paused_ && s->clip && !s->clip->ready()) s->clip->wanted.set(true);
    if (!s->playing_ || s->paused_ || Held(s) || !s->clip || !s->clip->ready()) continue;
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
    if (!Held(v.source) && v.clip->ready()) v.position += seconds * std::max(0.01f, v.source->pitch);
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

// Also forgets group settings and listener state. Sources keep their own playing_ flag but are not
// mixed until they register again.
void AudioSystem::Reset() { M() = Mixer{}; }

}  // namespace sc
