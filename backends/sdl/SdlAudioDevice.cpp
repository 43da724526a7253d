#include "backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace sc {
namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * int(sizeof(float));
}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
  if (device_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning("sound: no audio system ({}); the game runs silent", SDL_GetError());
      return false;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 512;
  want.callback = nullptr;  // queued from the main thread
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    Log::Warning("sound: no audio device ({}); the game runs silent", SDL_GetError());
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  rate_ = have.freq > 0 ? have.freq : 44100;
  pacer_ = AudioPacer(rate_);
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  Log::Info("sound: {} Hz stereo through '{}'", rate_, SDL_GetCurrentAudioDriver());
  return true;
}

void SdlAudioDevice::Submit(float dt) {
  if (!device_) {
    AudioSystem::Advance(dt);
    return;
  }
  // A paused device plays nothing, so nothing is mixed and positions hold.
  if (paused_) return;
  int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame);
  int frames = pacer_.FramesToMix(dt, queued);
  if (frames <= 0) return;
  buffer_.resize(size_t(frames) * kChannels);
  // Mixed and limited below full scale, so a pile of shots never clips.
  AudioSystem::MixOutput(buffer_.data(), frames, rate_);
  if (SDL_QueueAudio(device_, buffer_.data(), Uint32(buffer_.size() * sizeof(float))) != 0) {
    Log::Warning("sound: device lost ({}); the game runs silent", SDL_GetError());
    Close();
  }
}

void SdlAudioDevice::SetPaused(bool paused) {
  paused_ = paused;
  if (!device_) return;
  if (paused) SDL_ClearQueuedAudio(device_);
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Close() {
  if (device_) {
    SDL_ClearQueuedAudio(device_);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

}  // namespace sc
