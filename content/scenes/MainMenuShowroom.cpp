// The menu's 3D set and the two screens that show it: the tank showroom with its
// shop (a turntable under an orbit camera the player turns by dragging) and the
// garage of the vehicle select (a track camera circling the parked vehicles,
// steered by holding either half of the screen).
#include <cmath>

#include "content/art/Art.h"
#include "content/scenes/MainMenuParts.h"
#include "content/scenes/UiBuilder.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/components/CameraMove.h"
#include "game/components/Cinetouch.h"
#include "game/components/RotateCamera.h"
#include "game/components/TouchField.h"
#include "game/components/WaterfallController.h"
#include "game/ui/menu/SliderController.h"
#include "game/ui/menu/VehicleSelectZoom.h"
#include "game/ui/menu/VehicleShopSystem.h"
#include "kits/camera/CameraBrain.h"
#include "kits/camera/DollyCart.h"
#include "kits/camera/DollyTrack.h"
#include "kits/camera/OrbitCamera.h"

namespace sc::content::menu {

using namespace ui;

namespace {

// Where the two sets stand: far enough apart that one camera never sees the other.
const Vec3 kShowroomAt{0, 0, 0};
const Vec3 kGarageAt{80, 0, 0};

SceneObject* Ground(Scene& s, Transform* parent, float size, Color color) {
  SceneObject* g = art::MeshObject(s, parent, "Ground", art::GroundMesh(size, color));
  return g;
}

// A looping engine sound of the set; quiet, so the menu music stays in front.
AudioSource* Ambience(Scene& s, SceneObject* parent, const std::string& name, const std::string& clip) {
  SceneObject* o = s.CreateObject(name, &parent->transform());
  auto* src = o->AddComponent<AudioSource>();
  src->clip = SoundBank::Get(clip);
  src->loop = true;
  src->playOnAwake = true;
  src->volume = 0.4f;
  src->mixerGroup = "SFX";
  return src;
}

Image* StatRow(Scene& s, SceneObject* parent, const std::string& name, const std::string& label, float y) {
  Label(s, parent, name + "Label", label, anchor::Top, {-150, y}, {220, 50}, 32, palette::Khaki,
        TextAnchor::MiddleLeft);
  return FillBar(s, parent, name, anchor::Top, {110, y}, {280, 30});
}

}  // namespace

void BuildWorld(Scene& s, Parts& p) {
  RenderSettings::Reset();
  RenderSettings& look = RenderSettings::Get();
  look.skyTop = Color::Hex(0x4F6F8F);
  look.skyHorizon = Color::Hex(0xC8C2A8);
  look.fogColor = look.skyHorizon;
  look.fogStart = 60;
  look.fogEnd = 260;

  SceneObject* cam = s.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 45;
  cam->AddComponent<CameraBrain>()->blendTime = 0.8f;
  cam->transform().SetPosition(kShowroomAt + Vec3(0, 4, -10));
  SceneObject* sun = s.CreateObject("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({48, -30, 0});

  // The showroom: a concrete pad with the turntable, a hangar behind it.
  SceneObject* showroom = s.CreateObject("TankShowroom");
  showroom->transform().SetPosition(kShowroomAt);
  Ground(s, &showroom->transform(), 160, art::paint::Dirt);
  SceneObject* pad = art::MeshObject(s, &showroom->transform(), "Pad", art::GroundMesh(14, art::paint::Steel));
  pad->transform().SetLocalPosition({0, 0.02f, 0});
  SceneObject* hangar = art::MakeBuilding(s, art::BuildingKind::Hangar, &showroom->transform());
  hangar->transform().SetLocalPosition({0, 0, 22});
  for (int i = 0; i < 4; ++i) {
    SceneObject* tree = art::MakeTree(s, i % 2 ? art::TreeKind::Pine : art::TreeKind::Round, &showroom->transform(), 8);
    tree->transform().SetLocalPosition({-24.0f + 16.0f * i, 0, 34.0f + 3.0f * (i % 2)});
  }
  SceneObject* turntable = s.CreateObject("Turntable", &showroom->transform());
  turntable->transform().SetLocalPosition({0, 0.05f, 0});
  turntable->AddComponent<RotateCamera>()->rotateSpeed = 14;

  // One model per catalog entry, in the gameplay scene's tank order.
  const auto& catalog = TankCatalog();
  for (size_t i = 0; i < catalog.size(); ++i) {
    SceneObject* tank = art::MakeTank(s, TankKindOf(static_cast<int>(i)), &turntable->transform());
    tank->SetName("Tank" + std::to_string(i));
    tank->SetActive(i == 0);
  }
  SceneObject* camObj = s.CreateObject("ShowroomCamera", &showroom->transform());
  auto* orbit = camObj->AddComponent<OrbitCamera>();
  orbit->lookAt = turntable;
  orbit->lookAtOffset = {0, 1.3f, 0};
  orbit->radius = 15;
  orbit->xAxis.value = 215;
  orbit->yAxis.value = 0.4f;
  orbit->lensFieldOfView = 42;
  orbit->priority = 10;
}

void BuildTankSelect(Scene& s, Parts& p) {
  p.tankSelectPanel = Fill(s, p.canvas, "TankSelectPanel");
  SceneObject* m = p.tankSelectPanel;

  // The drag area over the tank: turns the orbit camera, and moves the buttons
  // aside while a finger is on it.
  Image* area = Panel(s, m, "TouchArea", anchor::Center, {0, 20}, {1100, 640}, colors::Clear, 0);
  auto* field = area->object().AddComponent<TouchField>();
  auto* zoom = area->object().AddComponent<VehicleSelectZoom>();

  Label(s, m, "Heading", "TANK GARAGE", anchor::Top, {0, -315}, {1000, 80}, 56, palette::Orange);
  p.tankName = Label(s, m, "TankName", "", anchor::Top, {0, -385}, {1000, 64}, 48, palette::Sand);
  p.tankBackButton =
      MakeButton(s, m, "BackButton", "BACK", anchor::BottomLeft, {180, 90}, {260, 100}, palette::Steel, 40);
  // The browse and buy controls share one holder, which the drag area hides while
  // a finger is on it (the shop's own refresh switches the buttons inside it).
  SceneObject* controls = Fill(s, m, "Shop");
  p.prevButton =
      MakeButton(s, controls, "PrevButton", "\u25C0", anchor::Left, {160, 0}, {140, 140}, palette::Steel, 70);
  p.nextButton =
      MakeButton(s, controls, "NextButton", "\u25B6", anchor::Right, {-160, 0}, {140, 140}, palette::Steel, 70);

  Image* stats = Panel(s, m, "Stats", anchor::Left, {390, -250}, {560, 280}, palette::Panel, 20);
  Label(s, &stats->object(), "Heading", "SPECS", anchor::Top, {0, -35}, {500, 50}, 36, palette::Khaki);
  Image* speed = StatRow(s, &stats->object(), "TopSpeed", "SPEED", -90);
  Image* turn = StatRow(s, &stats->object(), "TurnRate", "TURNING", -140);
  Image* fire = StatRow(s, &stats->object(), "FireRate", "FIRE RATE", -190);
  Image* armour = StatRow(s, &stats->object(), "Health", "ARMOUR", -240);

  // Price, lock and buy for a tank not owned; the play button for an owned one.
  Image* locked = Panel(s, controls, "LockedImage", anchor::Top, {0, -470}, {90, 90}, palette::Sand, 0, "lock");
  locked->raycastTarget = false;
  Image* priceImage =
      Panel(s, controls, "PriceImage", anchor::Bottom, {-250, 220}, {70, 70}, palette::Orange, 0, "coin");
  priceImage->raycastTarget = false;
  Text* priceText = Label(s, controls, "PriceText", "PRICE", anchor::Bottom, {-130, 220}, {160, 60}, 40, palette::Sand);
  p.buyButton = MakeButton(s, controls, "BuyButton", "", anchor::Bottom, {120, 220}, {300, 110}, palette::Orange);
  Text* amount = Label(s, &p.buyButton->object(), "Amount", "", anchor::Center, {0, 0}, {280, 90}, 50);
  p.tankPlayButton =
      MakeButton(s, controls, "PlayButton", "SELECT", anchor::Bottom, {0, 220}, {380, 120}, palette::Good, 56);

  // The coins show in the top header over every menu screen, the garage included;
  // a second counter here only repeated them (the second display slot stays empty).
  p.shopCoins = nullptr;

  // The showroom's engine: the scene's last extra music source, which the sound
  // settings leave at its own volume.
  Ambience(s, m, "ShowroomEngine", "TankIdle")->volume = 0.25f;

  auto* shop = m->AddComponent<VehicleShopSystem>();
  shop->buyButton = p.buyButton;
  shop->buyButtonAmountText = amount;
  shop->lockedImage = &locked->object();
  shop->priceImage = &priceImage->object();
  shop->priceText = &priceText->object();
  shop->PlayGameButton = p.tankPlayButton;
  shop->topSpeed = speed;
  shop->TurnRate = turn;
  shop->FireRate = fire;
  shop->Health = armour;
  shop->VehicleData = TankCatalog();
  if (SceneObject* turntable = s.Find("TankShowroom/Turntable", true))
    for (int i = 0; i < turntable->transform().childCount(); ++i)
      shop->VehicleModels.push_back(&turntable->transform().GetChild(i)->object());
  p.shop = shop;

  zoom->vehicelSelectButtons = {controls};
  if (SceneObject* cam = s.Find("TankShowroom/ShowroomCamera", true)) {
    auto* touch = cam->AddComponent<Cinetouch>();
    touch->cineCam = cam->GetComponent<OrbitCamera>();
    touch->touchField = field;
  }
  m->SetActive(false);
}

void BuildGarage(Scene& s, Parts& p) {
  // The 3D garage: a jeep and a truck parked on a pad, a track circling them.
  SceneObject* garage = s.CreateObject("BusContainer");
  garage->transform().SetPosition(kGarageAt);
  p.busContainer = garage;
  Ground(s, &garage->transform(), 120, art::paint::Grass);
  SceneObject* pad = art::MeshObject(s, &garage->transform(), "Pad", art::GroundMesh(18, art::paint::Asphalt));
  pad->transform().SetLocalPosition({0, 0.02f, 0});
  SceneObject* jeep = art::MakeJeep(s, &garage->transform());
  jeep->transform().SetLocalPosition({-3, 0, 0});
  jeep->transform().SetLocalEulerAngles({0, 20, 0});
  SceneObject* truck = art::MakeTruck(s, &garage->transform());
  truck->transform().SetLocalPosition({3.5f, 0, 1});
  truck->transform().SetLocalEulerAngles({0, -15, 0});
  SceneObject* barracks = art::MakeBuilding(s, art::BuildingKind::Barracks, &garage->transform());
  barracks->transform().SetLocalPosition({0, 0, 20});
  // A drainage channel beside the pad, its water running past.
  SceneObject* water = art::MeshObject(s, &garage->transform(), "Water", art::GroundMesh(8));
  water->transform().SetLocalPosition({-14, 0.03f, 2});
  water->transform().SetLocalScale({0.4f, 1, 3});
  water->GetComponent<MeshRenderer>()->sharedMaterial = art::WaterMaterial();
  water->AddComponent<WaterfallController>()->waterScrollSpeed = 0.25f;
  SceneObject* centre = s.CreateObject("Centre", &garage->transform());
  centre->transform().SetLocalPosition({0, 1.2f, 0});

  SceneObject* trackObj = s.CreateObject("Track", &garage->transform());
  auto* track = trackObj->AddComponent<DollyTrack>();
  track->looped = true;
  for (int i = 0; i < 16; ++i) {
    const float a = math::Pi * 2 * i / 16;
    track->waypoints.push_back({std::sin(a) * 12, 3.5f, -std::cos(a) * 12});
  }
  SceneObject* cartObj = s.CreateObject("Cart", &garage->transform());
  auto* cart = cartObj->AddComponent<DollyCart>();
  cart->path = track;
  cart->speed = 2;
  auto* vcam = cartObj->AddComponent<VirtualCamera>();
  vcam->lookAt = centre;
  vcam->lookAtOffset = {0, 0, 0};
  vcam->priority = 30;
  vcam->lensFieldOfView = 50;
  auto* move = garage->AddComponent<CameraMove>();
  move->dollyCart = cartObj;
  Ambience(s, garage, "GarageEngine", "JeepIdle");
  garage->SetActive(false);

  p.busSelectPanel = Fill(s, p.canvas, "BusSelectPanel");
  SceneObject* m = p.busSelectPanel;
  Label(s, m, "Heading", "CHOOSE YOUR RIDE", anchor::Top, {0, -315}, {1000, 80}, 56, palette::Orange);
  Label(s, m, "Hint", "Hold the left or right side of the screen to circle the garage", anchor::Bottom, {0, 230},
        {1400, 60}, 36, palette::Sand);
  p.busDoneButton =
      MakeButton(s, m, "DoneButton", "DONE", anchor::BottomRight, {-200, 90}, {300, 110}, palette::Good, 48);
  p.busHomeButton = IconButton(s, m, "HomeButton", "home", anchor::BottomLeft, {110, 90}, {110, 110}, palette::Steel);
  m->SetActive(false);
}

}  // namespace sc::content::menu
