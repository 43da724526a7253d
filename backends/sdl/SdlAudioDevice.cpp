#include "backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <cstdio>

#include "backends/sdl/SystemCalls.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace sc {
namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * int(sizeof(float));
}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

void SdlAudioDevice::Open() {
  if (device_ || opener_.joinable()) return;
  openerDone_.store(false, std::memory_order_relaxed);
  opener_ = std::thread([this] {
    // Nothing of the game's own runs on this thread: only the sound driver.
    SystemCalls driver;
    OpenNow();
    openerDone_.store(true, std::memory_order_release);
  });
}

void SdlAudioDevice::OpenNow() {
  openedDevice_ = 0;
  openedSubsystem_ = false;
  openError_[0] = '\0';
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::snprintf(openError_, sizeof openError_, "no audio system (%s)", SDL_GetError());
      return;
    }
    openedSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  SDL_AudioSpec have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 512;
  want.callback = nullptr;  // queued from the main thread
  // A device opens paused; the main thread starts it when it adopts it.
  openedDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!openedDevice_) {
    std::snprintf(openError_, sizeof openError_, "no audio device (%s)", SDL_GetError());
    if (openedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    openedSubsystem_ = false;
    return;
  }
  openedRate_ = have.freq > 0 ? have.freq : 44100;
}

void SdlAudioDevice::Adopt() {
  if (!opener_.joinable() || !openerDone_.load(std::memory_order_acquire)) return;
  opener_.join();
  if (!openedDevice_) {
    Log::Warning("sound: {}; the game runs silent", openError_);
    return;
  }
  device_ = openedDevice_;
  ownsSubsystem_ = openedSubsystem_;
  rate_ = openedRate_;
  pacer_ = AudioPacer(rate_);
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
  Log::Info("sound: {} Hz stereo through '{}'", rate_, SDL_GetCurrentAudioDriver());
}

void SdlAudioDevice::Submit(float dt) {
  Adopt();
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
  if (!device_) return;  // an opener still probing leaves the device paused; adopting applies this
  if (paused) SDL_ClearQueuedAudio(device_);
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Close() {
  if (opener_.joinable()) {
    opener_.join();
    // A device the game never adopted is closed all the same.
    if (!device_ && openedDevice_) {
      device_ = openedDevice_;
      ownsSubsystem_ = openedSubsystem_;
    }
    openedDevice_ = 0;
  }
  if (device_) {
    SDL_ClearQueuedAudio(device_);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

}  // namespace sc
