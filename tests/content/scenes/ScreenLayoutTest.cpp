// The in-game interface at every window shape the game meets, 4:3 to 21:9 and
// down to 800x480 (a portrait window shows the landscape game letterboxed, so its
// view is a 4:3 strip across it): no control or read-out sits under the banner
// placeholder, none leaves the screen, and no text is drawn under 12 pixels.
// Every check runs at the player's text scale of 100% and of 150%; at 150% the
// texts are drawn grown inside their boxes, on no more lines than at 100%
// (estimated here with bold glyphs of 0.55 em and lines of 1.2 em), so they
// must still sit in their boxes and a fair share of them must really grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/AdsSetup.h"
#include "content/scenes/DrivingHud.h"
#include "content/scenes/InGameCanvas.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Ui.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/menu/DailyRewardPanel.h"
#include "kits/analytics/Analytics.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

struct Shape {
  int width, height;
};
// 16:9, 4:3, 20:9 (a phone held sideways), 21:9, the small 5:3 and the view of a
// 720x1280 portrait window (the game letterboxed into its width at 4:3).
const Shape kShapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {2560, 1080}, {800, 480}, {720, 540}};

constexpr float kMinTextPixels = 12;
const float kTextScales[] = {1.0f, 1.5f};

// The size a text is drawn at with the player's text scale, in screen pixels,
// with an estimate of the renderer's glyph widths and wrapping.
float DrawnSize(const Text& t, const Rect& box, float canvasScale) {
  auto lines = [&](float size) {
    int n = 0;
    size_t from = 0;
    while (from <= t.text.size()) {
      size_t to = t.text.find('\n', from);
      if (to == std::string::npos) to = t.text.size();
      const float width = float(to - from) * 0.55f * size;
      n += std::max(1, int(std::ceil(width / std::max(box.width * TextScale::kFill, 1.0f) - 1e-4f)));
      from = to + 1;
    }
    return n;
  };
  const float base = t.fontSize * canvasScale;
  const int baseLines = lines(base);
  return TextScale::Fit(base, [&](float size) {
    const int n = lines(size);
    return n <= baseLines && float(n - 1) * 1.2f * size + size <= box.height + 0.5f;
  });
}

// Grown texts: each drawn size fits its box; counts how many grew by a tenth.
struct Growth {
  int texts = 0, grown = 0;
  void Check(const Text& t, const Rect& box, float canvasScale, const std::string& what) {
    const float base = t.fontSize * canvasScale;
    const float drawn = DrawnSize(t, box, canvasScale);
    EXPECT_GE(drawn, base) << what << " shrinks";
    EXPECT_LE(drawn, base * TextScale::scale() + 1e-3f) << what;
    if (TextScale::scale() <= 1) return;
    ++texts;
    if (drawn >= base * 1.1f) ++grown;
  }
};

class ScreenLayoutTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Log::SetEcho(false);
    EventSystem::Reset();
    Analytics::Reset();
    Application::SetOffline(true);
    BuildScope scope(scene());
    ads = content::BuildAdsController(scene());
    ui = content::BuildInGameCanvas(scene()).ui;
    content::BuildDrivingMissionHud(scene(), ui->jeepPanel.get());
  }
  void TearDown() override {
    TextScale::SetScale(1);
    HudScale::SetScale(1);
    Application::SetOffline(false);
    Screen::SetSize(1280, 720);
    SceneFixture::TearDown();
  }
  // Every control and read-out of the HUDs, shown or not yet (panels the modes
  // switch on), with each HUD shown.
  std::vector<RectTransform*> HudElements() {
    std::vector<RectTransform*> out;
    for (const char* hud : {"Canvas/HUD", "Canvas/DrivingHUD", "Canvas/TankHUD", "Canvas/AAHUD"}) {
      SceneObject* root = scene().Find(hud, true);
      EXPECT_TRUE(root) << hud;
      if (!root) continue;
      root->SetActive(true);
      Collect(*root, out);
    }
    return out;
  }
  static void Collect(SceneObject& o, std::vector<RectTransform*>& out) {
    auto* rect = o.GetComponent<RectTransform>();
    const bool control = o.GetComponent<Selectable>() != nullptr;
    const auto* text = o.GetComponent<Text>();
    const bool readout = text && !text->text.empty();
    if (rect && (control || readout)) out.push_back(rect);
    for (Transform* c : o.transform().children()) Collect(c->object(), out);
  }
  static std::string Describe(const RectTransform* r) {
    std::string path = r->object().name();
    for (const Transform* t = r->transform().parent(); t; t = t->parent()) path = t->object().name() + "/" + path;
    return path;
  }

  SceneObject* ads = nullptr;
  InGameUIManager* ui = nullptr;
};

TEST_F(ScreenLayoutTest, NoHudControlSitsUnderTheBannerOrOffTheScreenAtAnyShape) {
  Transform* space = ads->transform().Find("BannerLeftSpace");
  ASSERT_TRUE(space);
  SceneObject* banner = &space->object();
  const std::vector<RectTransform*> elements = HudElements();
  ASSERT_GT(elements.size(), 20u);
  for (float textScale : kTextScales)
    for (const Shape& shape : kShapes) {
      TextScale::SetScale(textScale);
      SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " at " << textScale * 100 << "%");
      Screen::SetSize(shape.width, shape.height);
      const Rect screen{0, 0, float(shape.width), float(shape.height)};
      const Rect reserved = banner->GetComponent<RectTransform>()->WorldRect();
      ASSERT_GT(reserved.width, 0);
      for (RectTransform* r : elements) {
        const Rect box = r->WorldRect();
        // Full-screen drag areas lie under everything by design; they are not controls
        // a player aims at.
        if (box.width * box.height > 0.4f * screen.width * screen.height) continue;
        const Rect under = box.Intersect(reserved);
        EXPECT_LE(under.width * under.height, 1.0f) << Describe(r) << " is under the banner";
        const Rect on = box.Intersect(screen);
        EXPECT_GE(on.width * on.height, 0.98f * box.width * box.height) << Describe(r) << " leaves the screen";
      }
    }
}

TEST_F(ScreenLayoutTest, HudTextIsNeverDrawnUnderTwelvePixels) {
  const std::vector<RectTransform*> elements = HudElements();
  for (float textScale : kTextScales) {
    TextScale::SetScale(textScale);
    Growth growth;
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " at " << textScale * 100 << "%");
      Screen::SetSize(shape.width, shape.height);
      for (RectTransform* r : elements) {
        const auto* text = r->object().GetComponent<Text>();
        if (!text) continue;
        const Canvas* canvas = r->canvas();
        ASSERT_TRUE(canvas);
        EXPECT_GE(text->fontSize * canvas->scaleFactor(), kMinTextPixels) << Describe(r) << " '" << text->text << "'";
        if (!text->text.empty()) growth.Check(*text, r->WorldRect(), canvas->scaleFactor(), Describe(r));
      }
    }
    EXPECT_GE(growth.grown * 4, growth.texts) << growth.grown << " of " << growth.texts << " grow at 150%";
  }
}

// The HUD scale grows every element of the in-game canvas about its anchor. At
// 150%, on the 16:9, 4:3 and 19.5:9 windows, each view of each mode (what a
// player sees at once) keeps every element on the screen, clear of the banner and
// of every other element (an element with its captions and read-outs), every
// control topmost at its centre, and no element smaller than at 100%. Groups
// that cannot reach 150% on a shape stop at the largest factor that fits, but
// every HUD element grows by a tenth at least on 16:9, and most of each view on
// the other shapes.
struct HudView {
  const char* name;
  std::vector<const char*> show;      // switched on (under Canvas), everything else of the HUDs off
  std::vector<const char*> elements;  // what must not overlap
};

const Shape kHudShapes[] = {{1280, 720}, {1024, 768}, {1560, 720}};

const std::vector<HudView>& HudViews() {
  static const std::vector<HudView> views = {
      {"driving, arrows",
       {"DrivingHUD", "DrivingHUD/VehicleControls/SteerButtons", "ObjectivePanel", "DrivingHUD/RadioStopButton"},
       {"HUD/PauseButton", "DrivingHUD/TimerPanel", "DrivingHUD/SpeedPanel", "DrivingHUD/HornButton",
        "DrivingHUD/CameraButton", "DrivingHUD/ResetButton", "DrivingHUD/RadioStopButton", "DrivingHUD/Minimap",
        "DrivingHUD/VehicleControls/SteerButtons/SteerLeft", "DrivingHUD/VehicleControls/SteerButtons/SteerRight",
        "DrivingHUD/VehicleControls/Gas", "DrivingHUD/VehicleControls/Brake", "ObjectivePanel"}},
      {"driving, wheel, wrong way",
       {"DrivingHUD", "DrivingHUD/VehicleControls/SteeringWheel", "DrivingHUD/WrongWay", "DrivingHUD/RadioStartButton"},
       {"HUD/PauseButton", "DrivingHUD/TimerPanel", "DrivingHUD/SpeedPanel", "DrivingHUD/HornButton",
        "DrivingHUD/CameraButton", "DrivingHUD/ResetButton", "DrivingHUD/RadioStartButton", "DrivingHUD/Minimap",
        "DrivingHUD/VehicleControls/SteeringWheel", "DrivingHUD/VehicleControls/Gas",
        "DrivingHUD/VehicleControls/Brake", "DrivingHUD/WrongWay"}},
      {"race",
       {"DrivingHUD", "DrivingHUD/VehicleControls/SteerButtons", "DrivingHUD/LiveBoard", "DrivingHUD/FinishOrderBoard",
        "DrivingHUD/RadioStartButton"},
       {"HUD/PauseButton", "DrivingHUD/TimerPanel", "DrivingHUD/SpeedPanel", "DrivingHUD/HornButton",
        "DrivingHUD/CameraButton", "DrivingHUD/ResetButton", "DrivingHUD/RadioStartButton", "DrivingHUD/Minimap",
        "DrivingHUD/VehicleControls/SteerButtons/SteerLeft", "DrivingHUD/VehicleControls/SteerButtons/SteerRight",
        "DrivingHUD/VehicleControls/Gas", "DrivingHUD/VehicleControls/Brake", "DrivingHUD/LiveBoard",
        "DrivingHUD/FinishOrderBoard"}},
      {"tank driving",
       {"TankHUD", "TankHUD/TankPanel", "TankHUD/TankHealthBar", "ObjectivePanel"},
       {"HUD/PauseButton", "TankHUD/TankPanel/Joystick/Rest", "TankHUD/TankPanel/AimButton", "TankHUD/TankHealthBar",
        "ObjectivePanel"}},
      {"tank gun view",
       {"TankHUD", "TankHUD/TankShootPanel", "TankHUD/DragPanel", "TankHUD/TankHealthBar",
        "TankHUD/TankShootPanel/AimHint"},
       {"HUD/PauseButton", "TankHUD/TankShootPanel/FireButton", "TankHUD/TankShootPanel/AimBackButton",
        "TankHUD/TankShootPanel/AutoShootButton", "TankHUD/TankShootPanel/ZoomButton",
        "TankHUD/TankShootPanel/Crosshair", "TankHUD/TankShootPanel/TankBullet", "TankHUD/TankShootPanel/AimHint",
        "TankHUD/TankHealthBar"}},
      {"anti-aircraft",
       {"AAHUD", "AAHUD/AAControls", "AAHUD/AAPanel", "AAHUD/AAHealthBar", "AAHUD/AAPanel/AimHint", "OverHeatWarning"},
       {"HUD/PauseButton", "AAHUD/AAControls/FireButton", "AAHUD/AAControls/AutoShootButton",
        "AAHUD/AAControls/ZoomSlider", "AAHUD/AAPanel/Crosshair", "AAHUD/AAPanel/AABullet", "AAHUD/AAPanel/HeatBar",
        "AAHUD/AAPanel/AircraftCounter", "AAHUD/AAPanel/AimHint", "AAHUD/AAHealthBar", "OverHeatWarning"}},
      {"paused", {"PausePanel"}, {"PausePanel/Window"}},
      {"cleared", {"ClearPanel"}, {"ClearPanel/Window"}},
      {"failed", {"FailPanel"}, {"FailPanel/Window"}},
  };
  return views;
}

class HudScaleLayoutTest : public ScreenLayoutTest {
 protected:
  SceneObject* At(const std::string& path) {
    SceneObject* o = scene().Find("Canvas/" + path, true);
    EXPECT_TRUE(o) << path;
    return o;
  }
  // Every switchable part of the HUDs off, then the view's parts on.
  void Show(const HudView& v) {
    for (const char* part : {"DrivingHUD",
                             "TankHUD",
                             "AAHUD",
                             "TankHUD/TankPanel",
                             "TankHUD/TankShootPanel",
                             "TankHUD/DragPanel",
                             "TankHUD/TankHealthBar",
                             "TankHUD/TankShootPanel/AimHint",
                             "AAHUD/AAControls",
                             "AAHUD/AAPanel",
                             "AAHUD/AAHealthBar",
                             "AAHUD/AAPanel/AimHint",
                             "ObjectivePanel",
                             "OverHeatWarning",
                             "PausePanel",
                             "ClearPanel",
                             "FailPanel",
                             "DrivingHUD/VehicleControls/SteerButtons",
                             "DrivingHUD/VehicleControls/SteeringWheel",
                             "DrivingHUD/WrongWay",
                             "DrivingHUD/LiveBoard",
                             "DrivingHUD/FinishOrderBoard",
                             "DrivingHUD/RadioStartButton",
                             "DrivingHUD/RadioStopButton",
                             "DrivingHUD/CountdownBG",
                             "DrivingHUD/MessageText"})
      if (SceneObject* o = At(part)) o->SetActive(false);
    for (const char* part : v.show)
      if (SceneObject* o = At(part)) o->SetActive(true);
  }
  // What a player sees of an element: its own rectangle and those of everything
  // shown under it that draws (its icon, caption, track, read-out).
  static Rect Extent(RectTransform& r) {
    Rect box = r.WorldRect();
    for (Transform* c : r.transform().children()) {
      if (!c->object().activeSelf()) continue;
      auto* cr = c->object().GetComponent<RectTransform>();
      if (!cr) continue;
      const auto* g = c->object().GetComponent<Graphic>();
      const auto* t = dynamic_cast<const Text*>(g);
      if (g && g->color.a > 0 && (!t || !t->text.empty())) {
        const Rect e = Extent(*cr);
        const float x0 = std::min(box.x, e.x), y0 = std::min(box.y, e.y);
        box = {x0, y0, std::max(box.x + box.width, e.x + e.width) - x0,
               std::max(box.y + box.height, e.y + e.height) - y0};
      }
    }
    return box;
  }
};

TEST_F(HudScaleLayoutTest, AtOneHundredAndFiftyPercentNothingOverlapsAndEverythingGrew) {
  Transform* space = ads->transform().Find("BannerLeftSpace");
  ASSERT_TRUE(space);
  for (const HudView& v : HudViews())
    for (const Shape& shape : kHudShapes) {
      SCOPED_TRACE(testing::Message() << v.name << " at " << shape.width << "x" << shape.height);
      Screen::SetSize(shape.width, shape.height);
      Show(v);
      std::vector<RectTransform*> elements;
      for (const char* path : v.elements)
        if (SceneObject* o = At(path)) elements.push_back(o->GetComponent<RectTransform>());
      ASSERT_EQ(elements.size(), v.elements.size());
      const Rect screen{0, 0, float(shape.width), float(shape.height)};
      const Rect banner = space->object().GetComponent<RectTransform>()->WorldRect();
      auto underBanner = [&](const Rect& box) {
        const Rect under = box.Intersect(banner);
        return under.width * under.height > 1.0f;
      };
      std::vector<Rect> before;
      HudScale::SetScale(1);
      for (RectTransform* r : elements) before.push_back(Extent(*r));
      HudScale::SetScale(1.5f);
      const bool hud = elements.size() > 1;  // a HUD view, not a result panel's window
      int grown = 0;
      for (size_t i = 0; i < elements.size(); ++i) {
        const std::string what = v.elements[i];
        const Rect box = Extent(*elements[i]);
        const float grew = box.height / before[i].height;
        EXPECT_GE(grew, 0.999f) << what << " shrinks";
        EXPECT_LE(grew, 1.5f + 1e-3f) << what;
        // 16:9 has room for every element to grow by a tenth at least.
        if (hud && shape.width == 1280) {
          EXPECT_GE(grew, 1.09f) << what << " hardly grows: " << grew;
        }
        if (grew >= 1.09f) ++grown;
        const Rect on = box.Intersect(screen);
        EXPECT_GE(on.width * on.height, 0.999f * box.width * box.height) << what << " leaves the screen";
        // Growing never moves an element under the banner (the result panels'
        // windows reach it on some shapes at 100% already).
        if (!underBanner(before[i])) {
          EXPECT_FALSE(underBanner(box)) << what << " is under the banner";
        }
        for (size_t j = i + 1; j < elements.size(); ++j) {
          const Rect both = box.Intersect(Extent(*elements[j]));
          EXPECT_LE(both.width * both.height, 1.0f) << what << " overlaps " << v.elements[j];
        }
        if (elements[i]->object().GetComponent<Selectable>()) {
          SceneObject* top = EventSystem::RaycastTop(elements[i]->WorldRect().center());
          EXPECT_TRUE(top && (top == &elements[i]->object() || top->transform().IsChildOf(elements[i]->transform())))
              << what << " is covered by " << (top ? top->name() : "nothing");
        }
      }
      // A HUD view grows for the most part on every shape; a result panel (one
      // window) grows only as far as the screen and the ads leave it room.
      if (hud) {
        EXPECT_GE(grown * 2, int(elements.size())) << grown << " grow by a tenth";
      }
    }
}

// The menu's screens and pop-ups, each shown in turn: every control and text on
// the screen (the level row scrolls, so what its view clips is left out), text of
// 12 pixels or more, and no two buttons of a screen on top of each other.
class MenuLayoutTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Log::SetEcho(false);
    EventSystem::Reset();
    Analytics::Reset();
    Application::SetOffline(true);
    SceneManager::ClearRegistry();
    content::RegisterScenes();
    ASSERT_TRUE(SceneManager::LoadSceneNow("MainMenu"));
    Step(3);
  }
  void TearDown() override {
    TextScale::SetScale(1);
    Application::SetOffline(false);
    Screen::SetSize(1280, 720);
    SceneFixture::TearDown();
    SceneManager::ClearRegistry();
  }
  static void Collect(SceneObject& o, std::vector<RectTransform*>& controls, std::vector<Text*>& texts) {
    auto* rect = o.GetComponent<RectTransform>();
    if (!rect) return;
    if (auto* t = o.GetComponent<Text>(); t && !t->text.empty()) texts.push_back(t);
    if (o.GetComponent<Selectable>()) controls.push_back(rect);
    if (rect->clipChildren) return;  // a scrolling view: its content may run past it
    for (Transform* c : o.transform().children())
      if (c->object().activeSelf()) Collect(c->object(), controls, texts);
  }
};

TEST_F(MenuLayoutTest, EveryScreenFitsEveryShapeWithReadableText) {
  const char* screens[] = {"Canvas/TopHeader",       "Canvas/MainMenuPanel",
                           "Canvas/ModeSelectPanel", "Canvas/JeepModePanel",
                           "Canvas/TankModePanel",   "Canvas/AAModePanel",
                           "Canvas/TankSelectPanel", "Canvas/SettingsPanel",
                           "Canvas/AssistsPanel",    "Canvas/LevelSelectPanel",
                           "Canvas/ExitPanel",       "Canvas/BuyPopup",
                           "Canvas/BusSelectPanel",  "Daily Rewards Landscape/Window"};
  Growth growth;
  for (const char* path : screens) {
    SCOPED_TRACE(path);
    SceneObject* screen = Engine::Find(path);
    if (!screen) screen = SceneManager::GetActiveScene().Find(path, true);
    if (!screen)
      if (auto* daily = Engine::FindObjectOfType<DailyRewardPanel>(true);
          daily && std::string(path).rfind("Daily", 0) == 0)
        screen = daily->canvas.get();
    ASSERT_TRUE(screen);
    const bool was = screen->activeSelf();
    screen->SetActive(true);
    Step();  // the screen's own components set which of their alternates show
    std::vector<RectTransform*> controls;
    std::vector<Text*> texts;
    Collect(*screen, controls, texts);
    EXPECT_FALSE(controls.empty() && texts.empty());
    for (float textScale : kTextScales)
      for (const Shape& shape : kShapes) {
        TextScale::SetScale(textScale);
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " at " << textScale * 100 << "%");
        Screen::SetSize(shape.width, shape.height);
        const Rect onScreen{0, 0, float(shape.width), float(shape.height)};
        for (RectTransform* r : controls) {
          const Rect box = r->WorldRect();
          const Rect on = box.Intersect(onScreen);
          EXPECT_GE(on.width * on.height, 0.98f * box.width * box.height) << r->object().name() << " is cut";
          for (RectTransform* other : controls) {
            if (other == r || other->transform().IsChildOf(r->transform()) ||
                r->transform().IsChildOf(other->transform()))
              continue;
            const Rect both = box.Intersect(other->WorldRect());
            EXPECT_LT(both.width * both.height, 1.0f) << r->object().name() << " overlaps " << other->object().name();
          }
        }
        for (Text* t : texts) {
          EXPECT_GE(t->fontSize * t->rect()->canvas()->scaleFactor(), kMinTextPixels)
              << t->object().name() << " '" << t->text << "'";
          const Rect box = t->rect()->WorldRect();
          const Rect on = box.Intersect(onScreen);
          EXPECT_GE(on.width * on.height, 0.98f * box.width * box.height) << "'" << t->text << "' is cut";
          growth.Check(*t, box, t->rect()->canvas()->scaleFactor(), "'" + t->text + "'");
        }
      }
    screen->SetActive(was);
  }
  EXPECT_GE(growth.grown * 4, growth.texts) << growth.grown << " of " << growth.texts << " grow at 150%";
}

}  // namespace
}  // namespace sc
