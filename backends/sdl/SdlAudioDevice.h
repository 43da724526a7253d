#pragma once
// Plays the audio model through an SDL audio device. The window front end opens it
// at start, submits each frame's sound and pauses it when the window loses focus.
// Mixing happens on the main thread and is queued, so the audio model is never
// touched from SDL's audio thread. Without a device the game runs silent and the
// audio model still advances with the frame time.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioPacer.h"

namespace sc {

class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default output device; false (one log line) when there is none.
  bool Open();
  // Mixes the sound for a frame of `dt` seconds and queues it; never blocks.
  void Submit(float dt);
  // Paused: the device goes quiet and playback positions hold until resumed.
  void SetPaused(bool paused);
  void Close();

  bool isOpen() const { return device_ != 0; }
  int rate() const { return rate_; }

 private:
  uint32_t device_ = 0;
  int rate_ = 44100;
  bool paused_ = false;
  bool ownsSubsystem_ = false;
  AudioPacer pacer_;
  std::vector<float> buffer_;
};

}  // namespace sc
