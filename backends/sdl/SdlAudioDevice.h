#pragma once
// Plays the audio model through an SDL audio device. The window front end opens it
// at start, submits each frame's sound and pauses it when the window loses focus.
// Mixing happens on the main thread and is queued, so the audio model is never
// touched from SDL's audio thread. Without a device the game runs silent and the
// audio model still advances with the frame time.
//
// Opening a device can take a tenth of a second or more (the driver probes its
// back ends; with no sound card it waits on them), so it happens on an opener
// thread while the window and the menu come up: until the device is there the
// audio model advances silently, as without a device. The opener touches only
// SDL's audio calls and its own result fields; the main thread adopts the
// device (and joins the opener) once the opener says it is done.
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/audio/AudioPacer.h"

namespace sc {

class SdlAudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Starts opening the default output device on the opener thread (SDL's video
  // must be up already: SDL's start-up counters are not for two threads at once).
  void Open();
  // Mixes the sound for a frame of `dt` seconds and queues it; never blocks.
  void Submit(float dt);
  // Paused: the device goes quiet and playback positions hold until resumed.
  void SetPaused(bool paused);
  // Joins the opener (waiting for it when it is still probing), then closes.
  void Close();

  bool isOpen() const { return device_ != 0; }
  // True while the opener thread is still probing.
  bool opening() const { return opener_.joinable() && !openerDone_.load(std::memory_order_acquire); }
  int rate() const { return rate_; }

 private:
  // The opener's work: the subsystem and the device, or nothing (one log line
  // once adopted).
  void OpenNow();
  // On the main thread: takes the opener's device once it is done.
  void Adopt();

  uint32_t device_ = 0;
  int rate_ = 44100;
  bool paused_ = false;
  bool ownsSubsystem_ = false;
  // Written by the opener, read by the main thread only after openerDone_.
  uint32_t openedDevice_ = 0;
  int openedRate_ = 44100;
  bool openedSubsystem_ = false;
  char openError_[160] = {};
  std::thread opener_;
  std::atomic<bool> openerDone_{false};
  AudioPacer pacer_;
  std::vector<float> buffer_;
};

}  // namespace sc
