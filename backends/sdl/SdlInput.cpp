/*
 * Turns SDL events into the engine's own input events and feeds them to one shared mapper. Open
 * collects the devices already present, and Handle follows later arrivals and removals through the
 * same pad table. That table is keyed by SDL's joystick instance id, which stays with a pad while
 * it is connected, whereas device indexes shift as pads come and go. Handle fills in one
 * InputEvent per SDL event and passes it on at the end, so a branch that returns early has
 * swallowed its event. Close gives back whatever is still open.
 */
#include "backends/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace sc {

// The range tests rely on SDL numbering letters, digits and F1 to F12 consecutively: SDLK_d is 3
// past SDLK_a and gives "D", SDLK_F5 is 4 past SDLK_F1 and gives "F5". Handle drops a key whose
// name comes back empty, so a new key needs an entry here first.
std::string SdlInput::KeyName(int32_t k) {
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, char('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, char('0' + (k - SDLK_0)));
  if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(k - SDLK_F1 + 1);
  switch (k) {
    case SDLK_SPACE:
      return "Space";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back button
      return "Escape";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "Return";
    case SDLK_TAB:
      return "Tab";
    case SDLK_BACKSPACE:
      return "Backspace";
    case SDLK_UP:
      return "Up";
    case SDLK_DOWN:
      return "Down";
    case SDLK_LEFT:
      return "Left";
    case SDLK_RIGHT:
      return "Right";
    case SDLK_LCTRL:
      return "LeftCtrl";
    case SDLK_RCTRL:
      return "RightCtrl";
    case SDLK_LSHIFT:
      return "LeftShift";
    case SDLK_RSHIFT:
      return "RightShift";
    case SDLK_LALT:
      return "LeftAlt";
    case SDLK_RALT:
      return "RightAlt";
    default:
      return "";
  }
}

// Takes a device index, valid only for the current device list, and stores the pad under its
// instance id. Joysticks SDL has no controller mapping for are skipped.
void SdlInput::OpenPad(int index) {
  if (!SDL_IsGameController(index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  if (!pad) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL also announces pads that were present at start-up, so a pad can come here twice. Opening
  // it again only raises SDL's reference count, and this close undoes that without disturbing the
  // stored handle.
  if (pads_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[id] = pad;
  Log::Info("controller connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed");
}

void SdlInput::Open() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      // Only the first accelerometer is tried. If it fails to open, accel_ stays null and Handle
      // ignores sensor updates.
      accel_ = SDL_SensorOpen(i);
      if (accel_) Log::Info("accelerometer found: tilt steering uses it");
      break;
    }
}

void SdlInput::Close() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  // Emptying the table and nulling accel_ leaves no closed handle behind, so a second Close does
  // nothing.
  pads_.clear();
  if (accel_) SDL_SensorClose(accel_);
  accel_ = nullptr;
}

// Returns false only for event types it does not handle. Input that is recognised but dropped,
// such as an unnamed key, still returns true.
bool SdlInput::Handle(const SDL_Event& e, int w, int h, Vec2 scale) {
  InputEvent ev;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;  // held keys stay down; repeats add nothing
      ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      ev.key = KeyName(e.key.keysym.sym);
      if (ev.key.empty()) return true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // touches arrive as fingers
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
      // Left is 0, right is 1, and the middle and extra buttons share 2.
      ev.mouseButton = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      // Window coordinates become drawable pixels: x 100 at a scale of 2 gives 200.
      ev.position = {float(e.button.x) * scale.x, float(e.button.y) * scale.y};
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      ev.type = InputEventType::MouseMove;
      ev.position = {float(e.motion.x) * scale.x, float(e.motion.y) * scale.y};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ev.type = e.type == SDL_FINGERDOWN ? InputEventType::FingerDown
                : e.type == SDL_FINGERUP ? InputEventType::FingerUp
                                         : InputEventType::FingerMove;
      ev.finger = int64_t(e.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window, 0 to 1, so the pixel scale is not
      // applied here.
      ev.position = {e.tfinger.x, e.tfinger.y};
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; for removal below it is the instance id, the key
      // of pads_.
      OpenPad(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      // Sent even when the id was not in the table. The event does not say which pad left.
      ev.type = InputEventType::PadRemoved;
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      ev.type = InputEventType::PadAxis;
      // Sticks span -32768 to 32767, so full right is exactly 1 and the lowest value lands a hair
      // beyond -1. Triggers run from 0 to 1.
      float v = float(e.caxis.value) / 32767.0f;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
          ev.axis = PadAxis::LeftX;
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          ev.axis = PadAxis::LeftY;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
          ev.axis = PadAxis::RightX;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          ev.axis = PadAxis::RightY;
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          ev.axis = PadAxis::TriggerLeft;
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          ev.axis = PadAxis::TriggerRight;
          break;
        default:
          return true;
      }
      ev.value = v;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          ev.button = PadButton::A;
          break;
        case SDL_CONTROLLER_BUTTON_B:
          ev.button = PadButton::B;
          break;
        case SDL_CONTROLLER_BUTTON_X:
          ev.button = PadButton::X;
          break;
        case SDL_CONTROLLER_BUTTON_Y:
          ev.button = PadButton::Y;
          break;
        case SDL_CONTROLLER_BUTTON_BACK:
          ev.button = PadButton::Back;
          break;
        case SDL_CONTROLLER_BUTTON_START:
          ev.button = PadButton::Start;
          break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
          ev.button = PadButton::LeftShoulder;
          break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
          ev.button = PadButton::RightShoulder;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          ev.button = PadButton::DpadUp;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          ev.button = PadButton::DpadDown;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          ev.button = PadButton::DpadLeft;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          ev.button = PadButton::DpadRight;
          break;
        // Other buttons, such as stick clicks, are swallowed without reaching the mapper.
        default:
          return true;
      }
      break;
    }
    case SDL_SENSORUPDATE:
      if (!accel_ || e.sensor.which != SDL_SensorGetInstanceID(accel_)) return true;
      // SDL reports m/s^2 in the device's natural frame; the game reads g.
      ev.type = InputEventType::Accelerometer;
      // Dividing by 9.80665 makes a device lying still read about 1 g in total.
      ev.acceleration = {e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                         e.sensor.data[2] / SDL_STANDARD_GRAVITY};
      break;
    default:
      return false;
  }
  mapper_.Apply(ev, w, h);
  return true;
}

}  // namespace sc
