#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Autopilot.h"
#include "app/FrameStats.h"
#include "app/FrontEnd.h"
#include "app/script/ScriptRunner.h"
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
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
  long idx = std::strtol(scene.c_str(), &end, 10);
  if (end && *end == '\0') return SceneManager::LoadSceneNow(static_cast<int>(idx));
  return SceneManager::LoadSceneNow(scene);
}
}  // namespace

void AddFrameDriver(FrameDriver d) { Drivers().push_back(std::move(d)); }

int Run(const Options& o) {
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
  }

  std::string saveFile = o.save.empty() ? Prefs::DefaultFile() : o.save;
  Prefs::Open(saveFile);
  if (!o.log.empty()) Log::SetFile(o.log);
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
  if (!fe->Open()) {
    Prefs::Close();
    return 2;
  }
  Engine::SetRenderCallback([&fe] { fe->Render(); });
  content::Initialize();
  if (!LoadFirstScene(o.scene)) {
    std::fprintf(stderr, "steel-convoy: unknown scene '%s' (use Splash, MainMenu, Gameplay or 0..2)\n",
                 o.scene.c_str());
    fe->Close();
    Engine::Shutdown();
    Prefs::Close();
    return 2;
  }

  if (script) {
    ScriptHost host;
    if (fe->hasWindow()) host.saveScreenshot = [&fe](const std::string& file) { return fe->SaveScreenshot(file); };
    script->SetHost(std::move(host));
    AddFrameDriver([&script](float) { return script->Tick(); });
  }
  if (o.autoplay) {
    auto pilot = std::make_shared<Autopilot>();
    AddFrameDriver([pilot](float) { return pilot->Tick(); });
  }

  int status = 0;
  long frame = 0;
  const char* stoppedBy = nullptr;  // why the run ended without a driver's status
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  AllocationCounter allocs = allocationCounter();
  FrameStats stats;
  auto lastStart = Clock::now();
  while (true) {
    const auto frameStart = Clock::now();
    const uint64_t allocStart = allocs ? allocs() : 0;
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
    if (o.frameStats) stats.Add(cpuMs, frameAllocs, engineAllocs, fe->drawCalls(), ms(frameStart - lastStart));
    lastStart = frameStart;
    fe->FrameMeasured(cpuMs);
  }
  if (stoppedBy && script) status = script->RunEnded(stoppedBy);

  if (!o.screenshot.empty() && !fe->SaveScreenshot(o.screenshot) && status == 0) status = 1;
  Engine::SendApplicationQuit();
  Prefs::Save();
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
