/*
 * Builds the splash scene in steps, makes the loading panel that scenes share, and registers the
 * three scene builders. The splash shows its title first, then the consent panel, and last the
 * audio, loader and ads objects. SplashSceneStuff comes at the end because it is given the loader
 * and the consent controls, and the four consent buttons call into it.
 */
#include "content/scenes/AdsSetup.h"
#include "content/scenes/AudioSetup.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/UiBuilder.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/SplashSceneStuff.h"

namespace sc::content {

using namespace ui;

LoadingScreenManager* BuildLoadingScreen(Scene& s, const std::string& title) {
  SceneObject* canvas = MakeCanvas(s, "LoadingCanvas", 50);
  // The manager sits on the canvas, not on the panel, so switching the panel off at the end leaves
  // the manager's own object active.
  auto* mgr = canvas->AddComponent<LoadingScreenManager>();
  Image* panel = FullPanel(s, canvas, "LoadingScreen", palette::OliveDark);
  panel->sprite = "camo";
  Label(s, &panel->object(), "Title", title, anchor::Center, {0, 260}, {1400, 160}, 110, palette::Sand);
  Label(s, &panel->object(), "Hint", "Loading", anchor::Center, {0, -140}, {900, 70}, 44, palette::Khaki);
  Image* radialBack =
      Panel(s, &panel->object(), "RadialBack", anchor::Center, {0, 40}, {220, 220}, palette::SteelDark, 110, "ring");
  // A child of the back ring with the same size, so the two rings coincide; the radius of 110 is
  // half of 220.
  Image* radial =
      Panel(s, &radialBack->object(), "RadialFill", anchor::Center, {0, 0}, {220, 220}, palette::Orange, 110, "ring");
  // The fill amount only shows on an image of type Filled; Radial360 makes it sweep round the
  // ring.
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->SetFillAmount(0);
  Text* pct = Label(s, &radialBack->object(), "Percent", "0%", anchor::Center, {0, 0}, {200, 80}, 48);
  // FillBar returns the inner fill, not the track, so the amount set here and the manager's
  // pointer both act on the moving part.
  Image* bar = FillBar(s, &panel->object(), "LoadingBar", anchor::Bottom, {0, 160}, {1200, 44});
  bar->SetFillAmount(0);
  mgr->loadingScreen = &panel->object();
  mgr->loadingBarFill = bar;
  mgr->loadingBardRadialFill = radial;
  mgr->loadingProgressValue = pct;
  panel->object().SetActive(false);
  return mgr;
}

// A coroutine that pauses at each co_yield and keeps its local pointers across the pauses. The
// scene is held by reference, so it and the objects made so far must outlive the last step.
SceneBuild BuildSplash(Scene& s) {
  SceneObject* canvas = MakeCanvas(s, "Canvas");
  Image* bg = FullPanel(s, canvas, "Background", palette::Olive);
  bg->sprite = "camo";
  Label(s, canvas, "Title", "STEEL CONVOY", anchor::Center, {0, 300}, {1600, 200}, 150, palette::Sand);
  Label(s, canvas, "Subtitle", "Army vehicles. Real deliveries. Hold the line.", anchor::Center, {0, 180}, {1600, 70},
        46, palette::Khaki);
  co_yield 0.4f;

  // Consent panel, on a canvas of its own above the loader (sort order 50), so it
  // stays answerable while the menu loads. The read buttons sit in a row under the
  // message and the answers in a row below them: no control overlaps another.
  SceneObject* consent = MakeCanvas(s, "ConsentCanvas", 60);
  // Heights from the panel's bottom, out of 460: answers 35 to 125, read buttons 175 to 245,
  // message 300 to 440. Moving a row means checking these gaps again.
  Image* privacy = Panel(s, consent, "PrivacyPanel", anchor::Center, {0, -160}, {1100, 460}, palette::Panel, 24);
  Label(s, &privacy->object(), "Message",
        "We keep your progress on this device. Read our policy and terms, then accept to play.", anchor::Top, {0, -90},
        {1000, 140}, 36);
  Button* policy = MakeButton(s, &privacy->object(), "PolicyButton", "POLICY", anchor::Bottom, {-150, 210}, {240, 70},
                              palette::Steel, 32);
  Button* terms = MakeButton(s, &privacy->object(), "TermsButton", "TERMS", anchor::Bottom, {150, 210}, {240, 70},
                             palette::Steel, 32);
  Button* accept =
      MakeButton(s, &privacy->object(), "AcceptButton", "ACCEPT", anchor::Bottom, {-220, 80}, {300, 90}, palette::Good);
  Button* reject =
      MakeButton(s, &privacy->object(), "RejectButton", "REJECT", anchor::Bottom, {220, 80}, {300, 90}, palette::Bad);
  co_yield 0.7f;

  BuildAudioManager(s);
  LoadingScreenManager* loader = BuildLoadingScreen(s, "STEEL CONVOY");
  AddAdsController(s);
  SceneObject* splashObj = s.CreateObject("SplashSceneStuff");
  auto* splash = splashObj->AddComponent<SplashSceneStuff>();
  splash->LoadingScreen = loader;
  splash->privacyPanel = &privacy->object();
  // This is the button's background, which Panel adds to the same object inside MakeButton.
  splash->acceptButtonImage = accept->object().GetComponent<Image>();
  // The handlers hold a plain pointer, so the splash object must live as long as these buttons can
  // be pressed.
  accept->onClick.Add([splash] { splash->OnPolicyAccept(); });
  reject->onClick.Add([splash] { splash->OnPolicyReject(); });
  policy->onClick.Add([splash] { splash->ReadPolicy(); });
  terms->onClick.Add([splash] { splash->ReadTerms(); });
  co_yield 1.0f;
}

// Passes the builders uncalled; the indices must stay in step with the order given in Scenes.h.
void RegisterScenes() {
  SceneManager::Register("Splash", 0, BuildSplash);
  SceneManager::Register("MainMenu", 1, BuildMainMenu);
  SceneManager::Register("Gameplay", 2, BuildGameplay);
}

}  // namespace sc::content
