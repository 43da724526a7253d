#include "app/App.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Autopilot.h"
#include "app/Campaign.h"
#include "app/FrameStats.h"
#include "app/FrontEnd.h"
#include "app/script/ScriptRunner.h"
#include "content/Content.h"
#include "content/levels/LevelLoader.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/TiltSteering.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/core/AssistSettings.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefLimits.h"
#include "kits/ads/AdMediation.h"
#include "kits/analytics/Analytics.h"

namespace sc::app {
namespace {
std::vector<FrameDriver>& Drivers() {
  static std::vector<FrameDriver> d;
  return d;
}

bool LoadFirstScene(const std::string& scene) {
  if (scene.empty()) return SceneManager::LoadSceneNow(0);
  char* end = nullptr;
  errno = 0;
  long long idx = std::strtoll(scene.c_str(), &end, 10);
  if (end && *end == '\0') {
    // The options refuse numbers out of range; never wrap one into another scene.
    if (errno == ERANGE || idx < 0 || idx > INT_MAX) return false;
    return SceneManager::LoadSceneNow(static_cast<int>(idx));
  }
  return SceneManager::LoadSceneNow(scene);
}

// --check-levels: one line per problem on stdout, status 1 on any.
int CheckLevels(const std::string& folder) {
  content::LevelProblems problems = content::CheckAllLevels(folder);
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("every level file is valid (%s)\n", folder.empty() ? "built in" : folder.c_str());
  return problems.empty() ? 0 : 1;
}

// --level MODE:N: the store keys the menu writes for that choice (the three mode
// flags cleared, the mode's flag and level number set).
void ChooseLevel(content::LevelMode mode, int n) {
  for (const char* flag : {keys::IsJeepLevel.name, keys::IsTankLevel.name, keys::IsAALevel.name})
    Prefs::SetInt(flag, 0);
  switch (mode) {
    case content::LevelMode::Driving:
      Prefs::SetInt(keys::IsJeepLevel, 1);
      Prefs::SetInt(keys::selectedJeepLevel, n);
      break;
    case content::LevelMode::Tank:
      Prefs::SetInt(keys::IsTankLevel, 1);
      Prefs::SetInt(keys::selectedTankLevel, n);
      break;
    case content::LevelMode::AA:
      Prefs::SetInt(keys::IsAALevel, 1);
      Prefs::SetInt(keys::selectedAALevel, n);
      break;
  }
}
}  // namespace

void AddFrameDriver(FrameDriver d) { Drivers().push_back(std::move(d)); }

int Run(const Options& o) {
  using Clock = std::chrono::steady_clock;
  const auto runStart = Clock::now();
  auto msSince = [](Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
  };
  if (o.checkLevels) return CheckLevels(o.checkLevelsDir);
  content::LevelMode levelMode = content::LevelMode::Driving;
  int levelNumber = 0;
  if (!o.level.empty() && !content::ParseLevelChoice(o.level, levelMode, levelNumber)) {
    std::fprintf(stderr, "steel-convoy: --level '%s': expected driving:1..10, tank:1..10 or aa:1..5\n",
                 o.level.c_str());
    return 2;
  }
  content::SetLevelFolder(o.levelsDir);

  // A malformed script is refused before anything of the run starts.
  std::unique_ptr<ScriptRunner> script;
  if (!o.script.empty() && !(script = ScriptRunner::FromFile(o.script))) return 2;

  std::unique_ptr<FrontEnd> fe;
  if (o.headless) {
    fe = MakeHeadlessFrontEnd(o);
  } else {
    if (!DisplayAvailable()) {
      std::fprintf(stderr,
                   "steel-convoy: no display found. Run it on a desktop (DISPLAY or WAYLAND_DISPLAY set), "
                   "or add --headless to run without a window.\n");
      return 2;
    }
    fe = MakeWindowFrontEnd(o);
    if (!fe) return 2;
    // The sounds are made by background workers while the window opens and the
    // menu runs; the menu is there before the music is.
    content::StartMakingSounds();
  }
  // Whatever way the run ends, the sound workers are stopped and joined first.
  struct StopSounds {
    ~StopSounds() { content::StopMakingSounds(); }
  } stopSounds;

  // The log first, so what the store says about its file reaches it.
  if (!o.log.empty() && !Log::SetFile(o.log)) {
    std::fprintf(stderr, "steel-convoy: --log %s: cannot be opened for writing\n", o.log.c_str());
    return 2;
  }
  // A store in the game's own folder may be recovered (a damaged one moved aside);
  // a file the player named with --save is never moved.
  std::string saveFile = o.save.empty() ? Prefs::DefaultFile() : o.save;
  Prefs::Open(saveFile, o.save.empty());
  Bindings::Load();  // the player's keys and pad buttons, before the first frame
  TiltSteering::Load();
  AssistSettings::Load();
  if (levelNumber > 0) ChooseLevel(levelMode, levelNumber);
  // Settings (ad ids, web links): --config, else settings.json beside the store.
  if (!o.config.empty())
    Settings::Load(o.config);
  else
    Settings::LoadIfPresent(Settings::DefaultFile(Prefs::Folder()));
  AdMediation::Reset();
  Analytics::Reset();
  Random::Seed(o.seed);
  Application::SetOffline(o.offline);
  Application::ClearQuit();
  Engine::Reset();
  Engine::AddEndFrameHook([] {
    if (Prefs::dirty()) Prefs::Save();
  });
  // The scenes, templates and pictures are registered before the window opens,
  // so the window can paint the menu's sprites while SDL and the display start.
  content::Initialize(!o.headless);
  const double storeMs = msSince(runStart);
  if (!fe->Open()) {
    Prefs::Close();
    return 2;
  }
  const double openMs = msSince(runStart);
  Engine::SetRenderCallback([&fe] { fe->Render(); });
  keys::LimitStoredValues(static_cast<int>(content::TankCatalog().size()));
  // A level chosen on the command line starts the gameplay scene unless a scene is named.
  std::string firstScene = o.scene.empty() && levelNumber > 0 ? "Gameplay" : o.scene;
  if (!LoadFirstScene(firstScene)) {
    std::fprintf(stderr, "steel-convoy: unknown scene '%s' (use Splash, MainMenu, Gameplay or 0..2)\n",
                 o.scene.c_str());
    fe->Close();
    Engine::Shutdown();
    Prefs::Close();
    return 2;
  }

  const double sceneMs = msSince(runStart);
  if (script) {
    ScriptHost host;
    if (fe->hasWindow()) host.saveScreenshot = [&fe](const std::string& file) { return fe->SaveScreenshot(file); };
    script->SetHost(std::move(host));
    AddFrameDriver([&script](float) { return script->Tick(); });
  }
  if (o.campaign) {
    auto campaign = std::make_shared<Campaign>(o.campaignLoops);
    AddFrameDriver([campaign](float) { return campaign->Tick(); });
  } else if (o.autoplay) {
    auto pilot = std::make_shared<Autopilot>();
    AddFrameDriver([pilot](float) { return pilot->Tick(); });
  }

  int status = 0;
  long frame = 0;
  const char* stoppedBy = nullptr;  // why the run ended without a driver's status
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  AllocationCounter allocs = allocationCounter();
  AllocationTrace trace = o.frameStats ? allocationTrace() : nullptr;
  FrameStats stats;
  SceneLoadFrames loadFrames;
  auto lastStart = Clock::now();
  while (true) {
    const auto frameStart = Clock::now();
    if (trace) trace(frame >= static_cast<long>(kWarmUpFrames));
    const uint64_t allocStart = allocs ? allocs() : 0;
    const bool loadingAtStart = SceneManager::loading();
    const Scene* sceneAtStart = &SceneManager::GetActiveScene();
    if (o.frames >= 0 && frame >= o.frames) {
      stoppedBy = "the --frames limit";
      break;
    }
    if (o.seconds >= 0 && Time::realtimeSinceStartup() >= o.seconds - 1e-4f) {
      stoppedBy = "the --seconds limit";
      break;
    }
    if (!fe->Pump()) {
      stoppedBy = "the window closing";
      break;
    }
    if (Application::quitRequested()) {
      stoppedBy = "the game quitting";
      break;
    }
    // The pacing sleep inside NextFrameDelta is not frame work.
    const auto paceStart = Clock::now();
    float dt = fe->NextFrameDelta();
    const auto paceEnd = Clock::now();
    int driverStatus = -1;
    for (auto& d : Drivers()) {
      int r = d(dt);
      if (r >= 0 && driverStatus < 0) driverStatus = r;
    }
    if (driverStatus >= 0) {
      status = driverStatus;
      break;
    }
    const uint64_t engineStart = allocs ? allocs() : 0;
    Engine::Frame(dt);
    const uint64_t engineAllocs = allocs ? allocs() - engineStart : 0;
    fe->Audio(dt);
    Input::EndFrame();
    ++frame;
    const double cpuMs = ms(paceStart - frameStart) + ms(Clock::now() - paceEnd);
    const uint64_t frameAllocs = allocs ? allocs() - allocStart : 0;
    const bool sceneLoad =
        loadFrames.Frame(loadingAtStart, SceneManager::loading(), &SceneManager::GetActiveScene() != sceneAtStart);
    if (o.frameStats)
      stats.Add(cpuMs, frameAllocs, engineAllocs, fe->drawCalls(), ms(frameStart - lastStart), sceneLoad);
    lastStart = frameStart;
    fe->FrameMeasured(cpuMs);
    // Where the start went, up to the first frame on screen (and answering input).
    if (frame == 1) {
      if (!o.headless) content::HurryMenuSounds();
      Log::Info(
          "start-up: {:.0f} ms to the first frame (store and content {:.0f}, {} {:.0f}, scene {:.0f}, frame {:.0f})",
          msSince(runStart), storeMs, fe->hasWindow() ? "window" : "front end", openMs - storeMs, sceneMs - openMs,
          msSince(frameStart));
    }
  }
  if (trace) trace(false);
  if (stoppedBy && script) status = script->RunEnded(stoppedBy);

  if (!o.screenshot.empty() && !fe->SaveScreenshot(o.screenshot) && status == 0) status = 1;
  Engine::SendApplicationQuit();
  Prefs::Save();
  if (script && status == 0 && Prefs::failedSaves() > 0) {
    // A scripted run whose writes never reached the file has not done what it did.
    Log::Error("script: {} saves did not reach {}; the run fails", Prefs::failedSaves(), Prefs::file());
    status = 1;
  }
  if (o.dumpPrefs) std::printf("%s\n", Prefs::DumpJson().c_str());
  if (o.frameStats) std::printf("%s\n", stats.Json().c_str());
  fe->Close();
  Engine::Shutdown();
  EventSystem::Reset();
  AudioSystem::Reset();
  Prefs::Close();
  Drivers().clear();
  return status;
}

}  // namespace sc::app
