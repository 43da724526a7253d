// Built into every test binary with SC_TEST_LAYER set to the highest layer the
// binary links (0 engine, 1 kits, 2 game, 3 content, 4 app), so each binary
// resets exactly the globals it can reach.
#include "support/Globals.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#if SC_TEST_LAYER >= 1
#include "kits/ads/AdMediation.h"
#include "kits/analytics/Analytics.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/vehicle/VehicleSceneManager.h"
#endif
#if SC_TEST_LAYER >= 2
#include "game/ads/AdsController.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/menu/UIManager.h"
#endif

namespace sc::test {

void ResetGlobals() {
  // Objects go first: their OnDestroy may still reach the store or a controller.
  Engine::Shutdown();

#if SC_TEST_LAYER >= 2
  // The controllers reached through a static instance. Their Refs already read
  // null once the objects are gone; cleared here so no test starts with one set
  // by hand (the reward calendar's is private and goes with its object).
  GameManager::Instance.reset();
  InGameUIManager::Instance.reset();
  UIManager::instance.reset();
  AudioManager::Instance.reset();
  AdsController::_instance.reset();
#endif
#if SC_TEST_LAYER >= 1
  Analytics::Reset();
  AdMediation::Reset();
  CameraImpulseSource::ClearImpulses();
  VehicleSceneManager::SetActivePlayerVehicle(nullptr);
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::TouchButtons);
  VehicleSceneManager::SetAutoAccelerate(false);
  CameraImpulseSource::SetShakeScale(1);
#endif

  Templates::Clear();
  SceneManager::ClearRegistry();
  Input::Reset();
  EventSystem::Reset();
  Screen::SetSize(1280, 720);
  TextScale::SetScale(1);
  HudScale::SetScale(1);
  Screen::SetKeepAwake(false);
  AudioSystem::Reset();
  AudioListener::SetPause(false);
  Physics::ResetSettings();
  RenderSettings::Reset();
  RenderQuality::Reset();
  Settings::Reset();
  Application::ClearQuit();
  Application::SetOffline(false);
  Application::SetOpenUrlHandler(nullptr);
  SystemInfo::Override("", -1, -1);

  Prefs::Close();
  Prefs::OpenInMemory();
  Log::ClearCaptured();
  Random::Seed(1);
  Engine::Reset();  // also the clock: time 0, time scale 1
}

}  // namespace sc::test
