#pragma once
// SDL's keyboard, mouse, touch, game controller and sensor events turned into the
// engine's input events (see engine/input/InputEvent.h for the mapping).
#include <cstdint>
#include <map>
#include <string>

#include "engine/input/InputEvent.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace sc {

class SdlInput {
 public:
  // Opens the controllers and the accelerometer that are present.
  void Open();
  void Close();
  // True when the event was input and has been applied. `pixelScale` converts
  // window coordinates to drawable pixels (high-density screens).
  bool Handle(const SDL_Event& e, int screenWidth, int screenHeight, Vec2 pixelScale);
  void Tick(float dt) { mapper_.Tick(dt); }
  void ReleaseAll() { mapper_.ReleaseAll(); }
  // Engine key name of an SDL key code ("" for keys the game does not use).
  static std::string KeyName(int32_t keycode);

 private:
  void OpenPad(int deviceIndex);
  InputMapper mapper_;
  std::map<int32_t, _SDL_GameController*> pads_;
  _SDL_Sensor* accel_ = nullptr;
};

}  // namespace sc
