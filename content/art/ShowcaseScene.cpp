#include "content/art/ShowcaseScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/Art.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

namespace sc::art {

namespace {
// Turns a showcase model slowly and runs the tank tracks and the water, so every
// side and the scrolling textures can be seen.
class ShowcaseTurntable : public Behaviour {
 public:
  float degreesPerSecond = 12;
  void Update() override {
    transform().Rotate({0, degreesPerSecond * Time::deltaTime(), 0});
    TrackMaterial()->mainTextureOffset = {0, -6 * Time::time()};
    WaterMaterial()->mainTextureOffset = {Time::time() * 0.3f, 0};
  }
};

// The camera's tour: the whole showcase first, then each model in turn from
// close by, then the whole again.
class ShowcaseTour : public Behaviour {
 public:
  struct Stop {
    Vec3 at;
    float size;  // across
    float height;
  };
  std::vector<Stop> stops;
  Ref<SceneObject> spritePanel;  // shown with the overview only
  Ref<SceneObject> widgetPanel;
  Vec3 overviewPos, overviewTarget;
  float overviewSeconds = 4;
  float secondsPerStop = 2.5f;

  void LateUpdate() override {
    float t = Time::time();
    float cycle = overviewSeconds + secondsPerStop * float(stops.size());
    float c = math::Repeat(t, cycle);
    bool overview = c < overviewSeconds || stops.empty();
    if (spritePanel) spritePanel->SetActive(overview);
    if (widgetPanel) widgetPanel->SetActive(overview);
    if (overview) {
      transform().SetPosition(overviewPos);
      transform().LookAt(overviewTarget);
      return;
    }
    float k = (c - overviewSeconds) / secondsPerStop;
    const Stop& s = stops[std::min(stops.size() - 1, size_t(k))];
    float a = (k - std::floor(k)) * 40.0f - 20.0f + 35.0f;
    float d = std::max(3.5f, std::max(s.size, s.height) * 1.7f);
    Vec3 target = s.at + Vec3(0, s.height * 0.45f, 0);
    Vec3 eye = target + Vec3(std::sin(a * math::Deg2Rad) * d, d * 0.35f, -std::cos(a * math::Deg2Rad) * d);
    transform().SetPosition(eye);
    transform().LookAt(target);
  }
};

void Label(Scene& s, Transform* parent, const std::string& text, Vec3 pos) {
  SceneObject* o = s.CreateObject("Label", parent);
  o->transform().SetLocalPosition(pos);
  auto* t = o->AddComponent<TextMesh>();
  t->text = text;
  t->characterSize = 1.2f;
  t->minPixelSize = 12;
  t->maxPixelSize = 20;
  t->color = ui::palette::Sand;
}

std::string ShortName(const std::string& templateName) {
  auto dot = templateName.find('.');
  return dot == std::string::npos ? templateName : templateName.substr(dot + 1);
}

// Size of a model across (its widest side) from its meshes.
float Footprint(SceneObject* o, float* height) {
  Vec3 lo(1e9f), hi(-1e9f);
  Mat4 toRoot = o->transform().worldToLocalMatrix();
  for (auto* r : o->GetComponentsInChildren<MeshRenderer>(true)) {
    if (!r->mesh) continue;
    Mat4 m = toRoot * r->transform().localToWorldMatrix();
    auto add = [&](const Vec3& v) {
      Vec3 p(m * Vec4(v, 1));
      lo = glm::min(lo, p), hi = glm::max(hi, p);
    };
    // A model part drawn earlier may have let go of its vertices: then the
    // corners of its kept box stand in (as wide or a little wider).
    if (r->mesh->released()) {
      const Vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
      for (int i = 0; i < 8; ++i) add({(i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z});
    }
    for (const Vec3& v : r->mesh->vertices) add(v);
  }
  if (height) *height = std::max(0.5f, hi.y - lo.y);
  return std::max(1.0f, std::max(hi.x - lo.x, hi.z - lo.z));
}
}  // namespace

SceneBuild BuildShowcase(Scene& s) {
  RenderSettings::Reset();
  SceneObject* cam = s.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  auto* c = cam->AddComponent<Camera>();
  c->fieldOfView = 45;
  auto* tour = cam->AddComponent<ShowcaseTour>();
  SceneObject* sun = s.CreateObject("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({50, -35, 0});

  SceneObject* ground = s.CreateObject("Ground");
  auto* gr = ground->AddComponent<MeshRenderer>();
  // Plain paint like the levels' ground (a textured ground costs a software
  // renderer a few milliseconds a frame).
  gr->mesh = GroundMesh(600, paint::Grass);
  co_yield 0.2f;

  // The models in rows, each on a turntable, spaced by their size, with its name
  // floating above it.
  auto names = ModelTemplateNames();
  const float rowWidth = 64;
  float x = 0, z = 0, rowDepth = 0;
  std::vector<SceneObject*> row;
  auto endRow = [&] {
    // Centre the finished row on x = 0.
    for (SceneObject* o : row) o->transform().SetPosition(o->transform().position() - Vec3(x * 0.5f, 0, 0));
    row.clear();
    z += rowDepth + 4;
    x = rowDepth = 0;
  };
  for (const std::string& name : names) {
    SceneObject* spot = s.CreateObject("Spot " + ShortName(name));
    SceneObject* model = Instantiate(Templates::Get(name), Vec3(0), math::Euler(0, 200, 0), &spot->transform());
    float h = 1;
    float size = model ? Footprint(model, &h) : 2;
    if (model && (name == templates::Jet || name == templates::PropPlane)) {
      model->transform().SetLocalPosition({0, 2.5f, 0});
      h += 2.5f;
    }
    if (x > 0 && x + size > rowWidth) endRow();
    spot->transform().SetPosition({x + size * 0.5f, 0, z + size * 0.5f});
    x += size + 3;
    rowDepth = std::max(rowDepth, size);
    row.push_back(spot);
    auto* table = spot->AddComponent<ShowcaseTurntable>();
    table->degreesPerSecond = 10;
    Label(s, &spot->transform(), ShortName(name), {0, h + 1.2f, 0});
    tour->stops.push_back({Vec3(0), size, h});
  }
  endRow();
  for (size_t i = 0; i < tour->stops.size(); ++i) {
    SceneObject* spot = s.Find("Spot " + ShortName(names[i]), true);
    tour->stops[i].at = spot ? spot->transform().position() : Vec3(0);
  }
  float depth = z;
  co_yield 0.6f;

  // Effects in front of the models, a road with the guide line across it.
  // Spawned under a root of this scene: without a parent a spawn goes into the
  // active scene, which is still the one being replaced.
  auto effects = EffectTemplateNames();
  SceneObject* effectRoot = s.CreateObject("Effects");
  for (size_t i = 0; i < effects.size(); ++i) {
    Vec3 at((float(i) - float(effects.size() - 1) * 0.5f) * 10, 1, -16);
    SceneObject* e = Instantiate(Templates::Get(effects[i]), at, math::Euler(-90, 0, 0), &effectRoot->transform());
    if (auto* ps = e ? e->GetComponent<ParticleSystem>() : nullptr) {
      ps->looping = true;
      ps->duration = std::max(ps->duration, 1.2f);
      ps->Play();
      for (auto* child : e->GetComponentsInChildren<ParticleSystem>()) {
        child->looping = true;
        child->Play();
      }
    }
    if (effects[i] == templates::Fireworks) e->transform().SetPosition(at + Vec3(0, 16, 30));
    Label(s, &effectRoot->transform(), ShortName(effects[i]), at + Vec3(0, 4, 0));
  }
  std::vector<Vec3> road;
  for (int i = 0; i <= 24; ++i) road.push_back({-72 + 6.0f * float(i), 0, -8 + 2.5f * std::sin(float(i) * 0.45f)});
  SceneObject* roadObj = s.CreateObject("Road");
  auto* rr = roadObj->AddComponent<MeshRenderer>();
  rr->mesh = RoadStripMesh(road, 7);
  rr->texture = "road";
  SceneObject* guide = s.CreateObject("GuideLine");
  auto* line = guide->AddComponent<LineRenderer>();
  for (auto& p : road) line->positions.push_back(p + Vec3(0, 0.4f, 0));
  line->SetWidth(0.8f);
  line->SetColor(paint::SignalOrange);
  line->arrowSpeed = 4;

  // The overview: everything in view, the models on the left two thirds of the
  // screen (the sprites take the right third).
  Vec3 centre(0, 0, (depth - 16) * 0.5f - 6);
  float span = std::max(rowWidth, depth + 20);
  tour->overviewTarget = centre + Vec3(span * 0.24f, 0, -span * 0.04f);
  tour->overviewPos = tour->overviewTarget + Vec3(0, span * 0.82f, -span * 0.8f);
  cam->transform().SetPosition(tour->overviewPos);
  cam->transform().LookAt(tour->overviewTarget);
  co_yield 0.8f;

  // Every sprite in a panel on the right, named under each one.
  using namespace ui;
  SceneObject* canvas = MakeCanvas(s, "Canvas");
  auto sprites = SpriteNames();
  const int cols = 6;
  int rows = int((sprites.size() + cols - 1) / cols);
  const float cell = 98;
  Image* panel = Panel(s, canvas, "SpritePanel", anchor::Right, {-cols * cell * 0.5f - 24, 90},
                       {cols * cell + 24, rows * cell + 70}, palette::Panel, 22);
  tour->spritePanel = &panel->object();
  ui::Label(s, &panel->object(), "Title", "SPRITES", anchor::Top, {0, -26}, {400, 40}, 30, palette::Orange);
  for (size_t i = 0; i < sprites.size(); ++i) {
    int r = int(i) / cols, col = int(i) % cols;
    Vec2 pos((float(col) - (cols - 1) * 0.5f) * cell, -60 - float(r) * cell - cell * 0.35f);
    Image* icon =
        Panel(s, &panel->object(), sprites[i], anchor::Top, pos + Vec2(0, 8), {56, 56}, colors::White, 0, sprites[i]);
    icon->preserveAspect = true;
    ui::Label(s, &panel->object(), sprites[i] + "Name", sprites[i], anchor::Top, pos - Vec2(0, 36), {cell, 22}, 16,
              palette::Khaki);
  }
  // The UI parts in their looks: a slider, a scroll bar, a disabled button with
  // its lock sprite, radial and vertical fills, a faded group.
  Image* widgets = Panel(s, canvas, "WidgetPanel", anchor::BottomRight, {-474, 84}, {900, 150}, palette::Panel, 22);
  tour->widgetPanel = &widgets->object();
  Slider* slider = MakeSlider(s, &widgets->object(), "Slider", anchor::Left, {150, 30}, {240, 34}, 0, 1, 0.6f);
  (void)slider;
  Image* track = Panel(s, &widgets->object(), "Scrollbar", anchor::Left, {150, -35}, {240, 22}, palette::SteelDark, 11);
  auto* bar = track->object().AddComponent<Scrollbar>();
  bar->targetGraphic = track;
  bar->size = 0.3f;
  bar->SetValue(0.35f);
  Button* locked = MakeButton(s, &widgets->object(), "LockedButton", "LOCKED", anchor::Left, {390, 0}, {170, 90},
                              palette::Olive, 30);
  locked->interactable = false;
  locked->disabledSprite = "lock";
  Image* radial =
      Panel(s, &widgets->object(), "Radial", anchor::Left, {540, 0}, {100, 100}, palette::Orange, 50, "ring");
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->SetFillAmount(0.7f);
  Image* vertical = Panel(s, &widgets->object(), "Vertical", anchor::Left, {650, 0}, {60, 120}, palette::Good, 12);
  vertical->type = ImageType::Filled;
  vertical->fillMethod = FillMethod::Vertical;
  vertical->SetFillAmount(0.4f);
  Button* faded =
      MakeButton(s, &widgets->object(), "FadedButton", "FADED", anchor::Left, {800, 0}, {150, 90}, palette::Steel, 30);
  faded->object().AddComponent<CanvasGroup>()->alpha = 0.45f;
  ui::Label(s, canvas, "Title", "STEEL CONVOY  ART SHOWCASE", anchor::TopLeft, {420, -40}, {800, 60}, 44, palette::Sand,
            TextAnchor::MiddleLeft);
  co_yield 1.0f;
}

void RegisterShowcaseScene() { SceneManager::Register("Showcase", kShowcaseBuildIndex, BuildShowcase); }

}  // namespace sc::art
