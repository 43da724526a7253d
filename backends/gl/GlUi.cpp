#include "backends/gl/GlUi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiMesh.h"

namespace sc::gl {
namespace {
const char* kVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in vec2 aShape;  // radius, style
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vHalf = aHalf;
  vShape = aShape;
  gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// Built once per Shade: TEXTURED multiplies in the atlas, SHAPED adds the
// rounded outline and panel shading (vShape.x < 0 marks a vertex that has none).
const char* kFs = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalf;
in vec2 vShape;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 c = vColor * texture(uAtlas, vUv);
#else
  vec4 c = vColor;
#endif
#ifdef SHAPED
  float radius = vShape.x;
  if (radius >= 0.0) {
    // Rounded rectangle of the whole image, anti-aliased over one pixel.
    vec2 q = abs(vLocal) - vHalf + vec2(radius);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
    if (vShape.y > 0.0) {
      // Panel shading: lighter top, darker bottom, a dark rim and a light inner line.
      float t = vLocal.y / max(vHalf.y, 1.0);
      c.rgb *= 1.0 + 0.09 * vShape.y * t;
      float rim = smoothstep(-3.5, -2.0, d);
      c.rgb = mix(c.rgb, c.rgb * 0.55, rim * 0.75 * vShape.y);
      float inner = smoothstep(-5.5, -4.5, d) * (1.0 - smoothstep(-4.5, -3.5, d));
      c.rgb = mix(c.rgb, min(c.rgb * 1.35 + 0.04, vec3(1.0)), inner * 0.5 * vShape.y * step(0.0, t));
    }
  }
#endif
  fragColor = c;
}
)";

Vec4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

float GroupAlpha(const SceneObject& o) {
  float a = 1;
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (auto* g = t->object().GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
  return std::clamp(a, 0.0f, 1.0f);
}

// The nearest button, slider or scroll bar that this graphic belongs to.
Selectable* OwnerSelectable(const SceneObject& o) {
  int depth = 0;
  for (const Transform* t = &o.transform(); t && depth < 3; t = t->parent(), ++depth)
    if (auto* s = t->object().GetComponent<Selectable>(); s && s->enabled()) return s;
  return nullptr;
}

Rect ScaleAbout(const Rect& r, Vec2 c, float s) {
  return {c.x + (r.x - c.x) * s, c.y + (r.y - c.y) * s, r.width * s, r.height * s};
}
}  // namespace

bool UiRenderer::Init(bool gles, FontCache* fonts, Atlas* atlas) {
  fonts_ = fonts;
  atlas_ = atlas;
  const char* defines[kShades] = {"", "#define TEXTURED 1\n", "#define SHAPED 1\n",
                                  "#define TEXTURED 1\n#define SHAPED 1\n"};
  for (int i = 0; i < kShades; ++i) {
    const std::string fs = std::string(defines[i]) + kFs;
    if (!progs_[i].Build("ui", kVs, fs.c_str(), gles)) return false;
  }
  GenVertexArrays(1, &vao_);
  GenBuffers(1, &vbo_);
  BindVertexArray(vao_);
  BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei s = sizeof(UiVertex);
  auto attr = [&](GLuint i, int n, size_t off) {
    EnableVertexAttribArray(i);
    VertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(off));
  };
  attr(0, 2, offsetof(UiVertex, position));
  attr(1, 2, offsetof(UiVertex, uv));
  attr(2, 4, offsetof(UiVertex, color));
  attr(3, 2, offsetof(UiVertex, local));
  attr(4, 2, offsetof(UiVertex, halfSize));
  attr(5, 2, offsetof(UiVertex, radius));
  BindVertexArray(0);
  return true;
}

void UiRenderer::Destroy() {
  if (vao_) DeleteVertexArrays(1, &vao_);
  if (vbo_) DeleteBuffers(1, &vbo_);
  vao_ = vbo_ = 0;
  for (Program& p : progs_) p.Destroy();
  ReleaseBackdrop();
}

void UiRenderer::ReleaseBackdrop() {
  backdropTarget_.Destroy();
  backdrop_.clear();
  backdropDrawn_ = false;
}

void UiRenderer::Begin(int w, int h) {
  // Texts not drawn for a few seconds leave the layout cache.
  if (++frame_ % 256 == 0 || textCache_.size() > 4096)
    for (auto it = textCache_.begin(); it != textCache_.end();)
      it = (frame_ - it->second.lastUsed > 256 || textCache_.size() > 4096) ? textCache_.erase(it) : std::next(it);
  width_ = std::max(1, w);
  height_ = std::max(1, h);
  verts_.clear();
  clipOn_ = false;
  Viewport(0, 0, width_, height_);
  Disable(GL_DEPTH_TEST);
  Disable(GL_SCISSOR_TEST);
  Enable(GL_BLEND);
  BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Mat4 proj = glm::ortho(0.0f, float(width_), 0.0f, float(height_), -1.0f, 1.0f);
  for (const Program& p : progs_) {
    p.Use();
    UniformMatrix4fv(p.Loc("uProj"), 1, GL_FALSE, glm::value_ptr(proj));
    Uniform1i(p.Loc("uAtlas"), 0);
  }
  shade_ = Shade::Textured;
}

void UiRenderer::UseShade(Shade s) {
  if (s == shade_) return;
  Flush();
  shade_ = s;
}

void UiRenderer::Flush() {
  if (verts_.empty()) return;
  atlas_->Bind(0);
  progs_[int(shade_)].Use();
  BindVertexArray(vao_);
  BindBuffer(GL_ARRAY_BUFFER, vbo_);
  StreamData(GL_ARRAY_BUFFER, capacity_, GLsizeiptr(verts_.size() * sizeof(UiVertex)), verts_.data());
  DrawArrays(GL_TRIANGLES, 0, GLsizei(verts_.size()));
  ++drawCalls_;
  verts_.clear();
}

void UiRenderer::End() {
  Flush();
  Disable(GL_SCISSOR_TEST);
  Disable(GL_BLEND);
  BindVertexArray(0);
}

void UiRenderer::SetClip(const Rect* clip) {
  // Scroll views clip their content; a clip change ends the current batch.
  bool on = clip && (clip->x > -1e5f || clip->width < 1e5f);
  if (on == clipOn_ &&
      (!on || (clip->x == clip_.x && clip->y == clip_.y && clip->width == clip_.width && clip->height == clip_.height)))
    return;
  Flush();
  clipOn_ = on;
  if (on) {
    clip_ = *clip;
    Enable(GL_SCISSOR_TEST);
    int x = int(std::floor(clip->x)), y = int(std::floor(clip->y));
    Scissor(x, y, std::max(0, int(std::ceil(clip->x + clip->width)) - x),
            std::max(0, int(std::ceil(clip->y + clip->height)) - y));
  } else {
    Disable(GL_SCISSOR_TEST);
  }
}

const TextBlock* UiRenderer::Layout(const std::string& text, const Rect& r, const TextStyle& st, FontFace& face,
                                    float scale) {
  auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return uint64_t(u);
  };
  uint64_t key = std::hash<std::string_view>{}(text);
  for (uint64_t v : {bits(r.x), bits(r.y), bits(r.width), bits(r.height), bits(st.pixelSize),
                     uint64_t(st.align) * 4 + uint64_t(st.bold) * 2 + uint64_t(st.wrap)})
    key = (key ^ v) * 0x100000001b3ull;
  CachedText& e = textCache_[key];
  bool same = e.lastUsed > 0 && e.text == text && e.rect.x == r.x && e.rect.y == r.y && e.rect.width == r.width &&
              e.rect.height == r.height && e.pixelSize == st.pixelSize && e.bold == st.bold && e.wrap == st.wrap &&
              e.align == st.align;
  if (!same) {
    auto metrics = [&](char32_t c) {
      const Glyph& g = fonts_->GlyphOf(face, c, *atlas_);
      return GlyphMetrics{g.advance * scale, true};
    };
    e.text = text;
    e.rect = r;
    e.pixelSize = st.pixelSize;
    e.bold = st.bold;
    e.wrap = st.wrap;
    e.align = st.align;
    e.block = LayoutText(DecodeUtf8(text), r, st.align, face.lineSkip * scale, face.ascent * scale, metrics, st.wrap);
  }
  e.lastUsed = frame_ + 1;  // never 0, the mark of a fresh entry
  return &e.block;
}

void UiRenderer::Glyphs(const TextBlock& block, FontFace& face, float scale, Vec4 color, Vec2 shift) {
  UseShade(Shade::Textured);
  bool snap = std::fabs(scale - 1) < 0.02f;
  for (const PlacedGlyph& pg : block.glyphs) {
    const Glyph& g = fonts_->GlyphOf(face, pg.code, *atlas_);
    if (!g.hasBitmap) continue;
    float x0 = pg.pen.x + g.offset.x * scale + shift.x, top = pg.pen.y + g.offset.y * scale + shift.y;
    if (snap) {
      x0 = std::round(x0);
      top = std::round(top);
    }
    float w = float(g.region.width) * scale, h = float(g.region.height) * scale;
    ImageDraw d;
    d.rect = {x0, top - h, w, h};
    d.uvMin = g.region.uvMin;
    d.uvMax = g.region.uvMax;
    d.color = {color.r, color.g, color.b, color.a};
    d.radius = 0;
    size_t first = verts_.size();
    AppendImage(verts_, d);
    for (size_t i = first; i < verts_.size(); ++i) verts_[i].radius = -1;  // glyphs need no outline mask
  }
}

void UiRenderer::AddText(const std::string& text, const Rect& r, Color c, const TextStyle& st) {
  if (text.empty() || c.a <= 0.003f || st.pixelSize < 2) return;
  FontFace* face = fonts_ ? fonts_->Face(st.bold, st.pixelSize) : nullptr;
  if (!face) return;
  float scale = st.pixelSize / float(face->pixels);
  const TextBlock& u = *Layout(text, r, st, *face, scale);
  float px = st.pixelSize;
  if (st.outline) {
    // Four diagonal copies make a rim thick enough to read on sky and grass.
    float o = std::max(1.0f, px / 18.0f);
    Vec4 dark{0.05f, 0.06f, 0.03f, c.a * 0.85f};
    for (Vec2 d : {Vec2(-o, -o), Vec2(o, o), Vec2(-o, o), Vec2(o, -o)}) Glyphs(u, *face, scale, dark, d);
  } else if (st.shadow && px >= 20) {
    // A soft drop shadow under headings and buttons; small print goes without.
    float o = std::max(1.0f, px / 24.0f);
    Glyphs(u, *face, scale, {0, 0, 0, c.a * 0.35f}, {o * 0.6f, -o});
  }
  Glyphs(u, *face, scale, V4(c), {0, 0});
}

void UiRenderer::DrawLabels(const View& v, int cullingMask) {
  struct Item {
    float depth;
    TextMesh* tm;
    Vec2 screen;
  };
  std::vector<Item> items;
  for (TextMesh* tm : RenderRegistry<TextMesh>::All()) {
    if (!tm->isActiveAndEnabled() || tm->text.empty()) continue;
    int layer = tm->object().layer();
    if (layer >= 0 && layer < 32 && !(cullingMask & (1 << layer))) continue;
    Vec3 p = tm->transform().position();
    float depth = glm::dot(p - v.position, v.forward);
    if (depth < 0.1f) continue;
    Vec4 clip = v.viewProj * Vec4(p, 1);
    if (clip.w <= 0) continue;
    Vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    if (std::fabs(ndc.x) > 1.3f || std::fabs(ndc.y) > 1.3f) continue;
    Vec2 s(v.x + (ndc.x * 0.5f + 0.5f) * float(v.width), v.y + (ndc.y * 0.5f + 0.5f) * float(v.height));
    items.push_back({depth, tm, s});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  SetClip(nullptr);
  for (const Item& it : items) {
    TextStyle st;
    st.pixelSize = it.tm->PixelSize(it.depth, v.fieldOfView, v.height);
    st.bold = it.tm->bold;
    st.wrap = false;
    st.outline = it.tm->outline;
    st.shadow = !it.tm->outline;
    AddText(it.tm->text, {it.screen.x - 2000, it.screen.y - st.pixelSize, 4000, st.pixelSize * 2}, it.tm->color, st);
  }
}

bool UiRenderer::PrepareCanvases(int w, int h) {
  EventSystem::DrawList(drawList_);
  drawFrom_ = backdropEnd_ = 0;
  for (size_t i = drawList_.size(); i-- > 0;)
    if (CoversScreen(*drawList_[i], w, h)) {
      drawFrom_ = backdropEnd_ = i;
      while (backdropEnd_ + 1 < drawList_.size() && FillsScreen(*drawList_[backdropEnd_ + 1], w, h)) ++backdropEnd_;
      ++backdropEnd_;
      return true;
    }
  return false;
}

// A plain, square, unfilled image over the whole screen and its clip; never a
// button's graphic (its look changes with the pointer).
bool UiRenderer::FillsScreen(Graphic& g, int w, int h) const {
  auto* img = dynamic_cast<Image*>(&g);
  if (!img || img->type != ImageType::Simple || img->fillAmount() < 1 || img->cornerRadius > 0 || img->preserveAspect)
    return false;
  RectTransform* rt = g.rect();
  if (!rt) return false;
  auto covers = [&](const Rect& q) {
    return q.x <= 0 && q.y <= 0 && q.x + q.width >= float(w) && q.y + q.height >= float(h);
  };
  if (!covers(rt->WorldRect()) || !covers(rt->ClipRect())) return false;
  return !OwnerSelectable(g.object()) && !g.object().GetComponent<Scrollbar>();
}

// A screen-filling image fully opaque in colour, group alpha and sprite pixels.
bool UiRenderer::CoversScreen(Graphic& g, int w, int h) const {
  if (g.color.a < 0.999f || !FillsScreen(g, w, h)) return false;
  if (g.color.a * GroupAlpha(g.object()) < 0.999f) return false;
  const std::string& sprite = static_cast<Image&>(g).sprite;
  if (sprite.empty()) return true;
  const AtlasRegion* region = atlas_->Sprite(sprite);
  return region && region->opaque;
}

bool UiRenderer::DrawBackdrop() {
  // The backdrop's key: every layer's sprite, colour (faded) and rectangle, the
  // screen size and the atlas the sprites come from.
  const size_t count = backdropEnd_ - drawFrom_;
  if (count < 2) {
    ReleaseBackdrop();
    return false;
  }
  bool same = backdrop_.size() == count && backdropWidth_ == width_ && backdropHeight_ == height_ &&
              backdropAtlas_ == atlas_->generation();
  for (size_t i = 0; same && i < count; ++i) {
    Graphic& g = *drawList_[drawFrom_ + i];
    const BackdropLayer& l = backdrop_[i];
    const Rect r = g.rect()->WorldRect();
    const float a = g.color.a * GroupAlpha(g.object());
    same = l.sprite == static_cast<Image&>(g).sprite && l.color.r == g.color.r && l.color.g == g.color.g &&
           l.color.b == g.color.b && l.color.a == a && l.rect.x == r.x && l.rect.y == r.y && l.rect.width == r.width &&
           l.rect.height == r.height;
  }
  if (!same) {
    // A new look (or one still changing, a fade): drawn as it is this frame and
    // remembered; the picture is made when the next frame shows it again.
    backdropTarget_.Destroy();
    backdrop_.resize(count);
    for (size_t i = 0; i < count; ++i) {
      Graphic& g = *drawList_[drawFrom_ + i];
      BackdropLayer& l = backdrop_[i];
      l.sprite = static_cast<Image&>(g).sprite;  // keeps its buffer: a fade allocates nothing
      l.color = g.color.WithAlpha(g.color.a * GroupAlpha(g.object()));
      l.rect = g.rect()->WorldRect();
    }
    backdropWidth_ = width_;
    backdropHeight_ = height_;
    backdropAtlas_ = atlas_->generation();
    backdropDrawn_ = false;
    return false;
  }
  SetClip(nullptr);  // the copy below is cut by the scissor too
  Flush();
  GLint outer = 0;
  GetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
  const ViewBox screen{0, 0, width_, height_};
  if (!backdropDrawn_) {
    if (!backdropTarget_.Begin(screen)) {
      // No off-screen target from this driver: the backdrop is drawn every frame.
      BindFramebuffer(GL_FRAMEBUFFER, GLuint(outer));
      backdropRefused_ = true;
      return false;
    }
    Viewport(0, 0, width_, height_);
    for (size_t i = drawFrom_; i < backdropEnd_; ++i) DrawGraphic(*drawList_[i]);
    SetClip(nullptr);
    Flush();
    BindFramebuffer(GL_FRAMEBUFFER, GLuint(outer));
    Viewport(0, 0, width_, height_);
    backdropDrawn_ = true;
  }
  backdropTarget_.CopyTo(unsigned(outer), screen, false);
  return true;
}

void UiRenderer::DrawGraphic(Graphic& g) {
  RectTransform* rt = g.rect();
  if (!rt) return;
  Rect r = rt->WorldRect();
  if (r.width <= 0 || r.height <= 0) return;
  // Radii and font sizes grow with the element's HUD scale group, as its box does.
  const float scale = rt->PixelScale();
  Color color = g.color;
  color.a *= GroupAlpha(g.object());
  if (color.a <= 0.003f) return;
  Rect clip = rt->ClipRect();
  if (clip.width <= 0 || clip.height <= 0) return;
  SetClip(&clip);

  if (auto* mesh = dynamic_cast<UiMesh*>(&g)) {
    // Flat triangles in the batch with the images: no draw call of its own.
    AppendMesh(verts_, *mesh, r, scale, color, atlas_->whiteUv());
    return;
  }
  // The sprite's name (the image's, or its button's look's), pointed at:
  // nothing copied per image per frame.
  static const std::string kNoSprite;
  const std::string* sprite = &kNoSprite;
  auto* img = dynamic_cast<Image*>(&g);
  if (img) sprite = &img->sprite;
  if (Selectable* sel = OwnerSelectable(g.object())) {
    SelectableLook look = LookOf(*sel);
    if (sel->targetGraphic.get() == &g) {
      color = {color.r * look.tint.r, color.g * look.tint.g, color.b * look.tint.b, color.a * look.tint.a};
      if (look.sprite && !look.sprite->empty()) sprite = look.sprite;
    } else {
      color.a *= look.childAlpha;
    }
    if (look.scale != 1.0f)
      if (auto* srt = sel->object().GetComponent<RectTransform>())
        r = ScaleAbout(r, srt->WorldRect().center(), look.scale);
  }

  if (img) {
    ImageDraw d;
    d.rect = r;
    d.color = color;
    d.radius = img->cornerRadius * scale;
    d.type = img->type;
    d.method = img->fillMethod;
    d.origin = img->fillOrigin;
    d.clockwise = img->fillClockwise;
    d.fillAmount = img->fillAmount();
    const AtlasRegion* region = sprite->empty() ? nullptr : atlas_->Sprite(*sprite);
    if (!sprite->empty() && !region && warned_.insert(*sprite).second)
      Log::Warning("sprite '{}' is not registered; drawn as a plain panel", *sprite);
    if (region) {
      d.uvMin = region->uvMin;
      d.uvMax = region->uvMax;
      if (img->preserveAspect) d.rect = FitAspect(r, float(region->width) / float(std::max(1, region->height)));
    } else {
      d.uvMin = d.uvMax = atlas_->whiteUv();
      // Plain rounded panels and buttons get the shaded, rimmed look.
      d.style = img->cornerRadius > 0 && d.rect.height >= 12 ? 1.0f : 0.0f;
    }
    // Square corners need no outline mask: full-screen backgrounds stay cheap.
    const bool masked = d.radius > 0 || d.style > 0;
    UseShade(region ? (masked ? Shade::ShapedTextured : Shade::Textured) : (masked ? Shade::Shaped : Shade::Flat));
    size_t first = verts_.size();
    AppendImage(verts_, d);
    if (!masked)
      for (size_t i = first; i < verts_.size(); ++i) verts_[i].radius = -1;
    if (auto* sb = g.object().GetComponent<Scrollbar>(); sb && g.object().GetComponent<Image>() == img) {
      // The handle: `size` of the track long, placed by `value`.
      float sz = std::clamp(sb->size, 0.05f, 1.0f);
      float len = sb->vertical ? r.height : r.width;
      float hl = len * sz, at = (len - hl) * std::clamp(sb->value(), 0.0f, 1.0f);
      ImageDraw h;
      h.rect = sb->vertical ? Rect{r.x + 2, r.y + at, r.width - 4, hl} : Rect{r.x + at, r.y + 2, hl, r.height - 4};
      h.uvMin = h.uvMax = atlas_->whiteUv();
      h.color = Color::Hex(0xC3B091, color.a);
      h.radius = std::min(h.rect.width, h.rect.height) * 0.5f;
      UseShade(Shade::Shaped);
      AppendImage(verts_, h);
    }
    return;
  }
  if (auto* text = dynamic_cast<Text*>(&g)) {
    TextStyle st;
    st.bold = text->bold;
    st.align = text->alignment;
    st.outline = text->outline;
    // The player's text scale grows the text only as far as its box holds it,
    // on no more lines than at its laid-out size (a label that wrapped onto a
    // second line would spill towards its neighbours) and clear of the box's
    // sides by a few percent. Measured with the laid-out size's face scaled up
    // (advances grow with the size), so trying sizes rasterizes no extra glyphs.
    const float base = text->fontSize * scale;
    FontFace* measure = fonts_ && TextScale::scale() > 1 ? fonts_->Face(st.bold, base) : nullptr;
    if (measure) {
      auto block = [&](float size) -> const TextBlock& {
        TextStyle at = st;
        at.pixelSize = -size;  // its own cache entry: the drawn layout uses the real face
        return *Layout(text->text, r, at, *measure, size / float(measure->pixels));
      };
      const int lines = block(base).lines;
      st.pixelSize = TextScale::Fit(base, [&](float size) {
        const TextBlock& b = block(size);
        const float k = size / float(measure->pixels);
        const float height = float(std::max(0, b.lines - 1)) * measure->lineSkip * k + size;
        return b.lines <= lines && b.width <= r.width * TextScale::kFill && height <= r.height + 0.5f;
      });
    } else {
      st.pixelSize = base;
    }
    AddText(text->text, r, color, st);
  }
}

void UiRenderer::DrawCanvases() {
  size_t from = drawFrom_;
  if (backdropEnd_ == drawFrom_)
    ReleaseBackdrop();
  else if (!backdropRefused_ && DrawBackdrop())
    from = backdropEnd_;
  for (size_t i = from; i < drawList_.size(); ++i) DrawGraphic(*drawList_[i]);
  SetClip(nullptr);
}

}  // namespace sc::gl
