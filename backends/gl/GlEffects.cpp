/*
 * Draws line ribbons and particle puffs as world-space triangles built on the CPU for each call.
 * Draw collects ribbons and then alpha puffs in one list and additive puffs in another, and Flush
 * streams each list through the same vertex buffer. The ribbons must come first, because their
 * vertex count alone tells Flush where to change programs. Depth is tested but not written, so
 * solid geometry has to be in the depth buffer beforehand to hide effects.
 */
#include "backends/gl/GlEffects.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleFill.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

namespace sc::gl {
namespace {
// For puffs aUv runs from -1 to 1 around the centre; for ribbons it is the distance along and 0 to
// 1 across. aParam.y is the chevron phase, negative for none.
const char* kVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParam;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
out vec2 vUv;
out vec4 vColor;
out vec2 vParam;
out float vDist;
void main() {
  vUv = aUv;
  vColor = aColor;
  vParam = aParam;
  vDist = length(aPos - uCamPos);
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Built in three kinds (Kind below): the branch between puff and ribbon, and
// the fog's two ways, are settled when compiling, not per pixel, so each pixel
// runs only its own half.
const char* kFs = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vParam;
in float vDist;
uniform vec3 uFogColor;
uniform vec3 uFog;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = vColor;
#ifdef RIBBON
  // Ribbon: soft edges, and chevrons running along it when it has a phase.
  float across = abs(vUv.y - 0.5) * 2.0;
  c.a *= clamp((1.0 - across) * 3.0, 0.0, 1.0);
  if (vParam.y >= 0.0) {
    float f = fract((vUv.x - vParam.y) / 3.0 - across * 0.12);
    c.rgb = mix(c.rgb, vec3(1.0), step(f, 0.3) * 0.55);
  }
#else
  // Soft round puff: bright core, feathered edge.
  float r = length(vUv);
  c.a *= clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0) * 1.6;
  c.rgb *= 1.0 + 0.35 * clamp(1.0 - r * 1.8, 0.0, 1.0);
#endif
  float f = clamp((vDist - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0) * uFog.z;
#ifdef ADDITIVE
  c.a *= 1.0 - f;
#else
  c.rgb = mix(c.rgb, uFogColor, f);
#endif
  fragColor = c;
}
)";

// t is not clamped here: particles clamp their age share first, and lines pass the share of length
// walked.
Vec4 Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Layers outside 0..31 have no mask bit and pass every mask. Mask 5 accepts layers 0 and 2 but not
// 1.
bool InMask(const Component& c, int mask) {
  int layer = c.object().layer();
  return layer < 0 || layer >= 32 || (mask & (1 << layer));
}
}  // namespace

bool EffectsRenderer::Init(bool gles) {
  // Flush picks programs by Kind, so this order must match that enum.
  const char* defines[kKinds] = {"#define RIBBON 1\n", "", "#define ADDITIVE 1\n"};
  for (int i = 0; i < kKinds; ++i) {
    const std::string fs = std::string(defines[i]) + kFs;
    if (!progs_[i].Build("effects", kVs, fs.c_str(), gles)) return false;
  }
  GenVertexArrays(1, &vao_);
  GenBuffers(1, &vbo_);
  BindVertexArray(vao_);
  BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei s = sizeof(EffectVertex);
  EnableVertexAttribArray(0);
  VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(EffectVertex, position)));
  EnableVertexAttribArray(1);
  VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
  EnableVertexAttribArray(2);
  VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(EffectVertex, color)));
  EnableVertexAttribArray(3);
  VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(EffectVertex, param)));
  BindVertexArray(0);
  return true;
}

void EffectsRenderer::Destroy() {
  if (vao_) DeleteVertexArrays(1, &vao_);
  if (vbo_) DeleteBuffers(1, &vbo_);
  vao_ = vbo_ = 0;
  for (Program& p : progs_) p.Destroy();
}

void EffectsRenderer::AddParticles(const View& v, int mask) {
  std::vector<SortedParticle>& alphaList = sorted_;  // kept between frames: no allocation
  alphaList.clear();
  for (ParticleSystem* ps : RenderRegistry<ParticleSystem>::All()) {
    if (!ps->isActiveAndEnabled() || ps->particleCount() == 0 || !InMask(*ps, mask)) continue;
    for (const Particle& p : ps->particles()) {
      float depth = glm::dot(p.position - v.position, v.forward);
      // Skips puffs behind or almost at the camera, which also keeps the later division by depth
      // away from zero.
      if (depth < 0.05f) continue;
      // Additive depths go below -1 so they sort after every alpha puff: depth 4 is stored as -5
      // and read back as -1 + 5 = 4.
      if (ps->blend == ParticleBlend::Alpha)
        alphaList.push_back({depth, &p, ps});
      else
        alphaList.push_back({-1.0f - depth, &p, ps});  // additive: order does not matter
    }
  }
  // Far puffs first so near smoke covers far smoke.
  std::sort(alphaList.begin(), alphaList.end(),
            [](const SortedParticle& a, const SortedParticle& b) { return a.depth > b.depth; });
  auto halfSize = [](const Particle& p, const ParticleSystem& ps) {
    float t = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
    return p.size * (1 + (ps.endSize - 1) * t) * 0.5f;
  };
  // The pixels all the puffs cover (one puff at most the whole view), against
  // the quality's budget.
  float keepShare = 1;
  if (v.particleFillScreens > 0) {
    const double viewPixels = double(v.width) * double(v.height);
    // Pixels covered by one metre at depth 1. With a projection term of 1 and a height of 720 that
    // is 360, so a puff 1 m wide at depth 10 is 36 pixels wide and counts 1296.
    const float pixelsPerMetre = v.proj[1][1] * float(v.height) * 0.5f;
    double covered = 0;
    for (const SortedParticle& s : alphaList) {
      const float depth = s.depth >= 0 ? s.depth : -1 - s.depth;  // additive ones are stored negated
      const float side = 2 * halfSize(*s.p, *s.ps) * pixelsPerMetre / depth;
      covered += std::min(double(side) * double(side), viewPixels);
    }
    keepShare = ParticleKeepShare(covered, viewPixels * double(v.particleFillScreens));
  }
  for (const SortedParticle& s : alphaList) {
    const Particle& p = *s.p;
    const ParticleSystem& ps = *s.ps;
    // Zero drops the puff; a fraction keeps it with its alpha scaled down.
    const float keep = ParticleKeep(ParticleRank(p), keepShare);
    if (keep <= 0) continue;
    float t = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
    // Fireworks keep their own hue to the end and only fade.
    Color end = ps.randomHue ? p.color.WithAlpha(ps.endColor.a) : ps.endColor;
    Vec4 c = Lerp(p.color, end, t);
    c.a *= keep;
    float size = halfSize(p, ps);
    float rot = p.rotation * math::Deg2Rad;
    // Both axes lie in the camera's plane, so the quad faces the view whatever its rotation.
    Vec3 ax = (v.right * std::cos(rot) + v.up * std::sin(rot)) * size;
    Vec3 ay = (-v.right * std::sin(rot) + v.up * std::cos(rot)) * size;
    auto& out = ps.blend == ParticleBlend::Additive ? additive_ : alpha_;
    EffectVertex a{p.position - ax - ay, {-1, -1}, c, {0, -1}}, b{p.position + ax - ay, {1, -1}, c, {0, -1}};
    EffectVertex cc{p.position + ax + ay, {1, 1}, c, {0, -1}}, d{p.position - ax + ay, {-1, 1}, c, {0, -1}};
    out.insert(out.end(), {a, b, cc, a, cc, d});
    ++particles_;
  }
}

void EffectsRenderer::AddLines(const View& v, int mask) {
  for (LineRenderer* lr : RenderRegistry<LineRenderer>::All()) {
    if (!lr->isActiveAndEnabled() || lr->positionCount() < 2 || !InMask(*lr, mask)) continue;
    std::vector<Vec3> pts = lr->WorldPoints();
    float total = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) total += glm::length(pts[i + 1] - pts[i]);
    if (total <= 0) continue;
    // The shader's chevrons repeat every 3 units, so the phase wraps there. Speed -2 at time 2
    // gives -1, raised to 2 below, because a negative phase means no chevrons.
    float phase = lr->arrowSpeed != 0 ? std::fmod(Time::time() * lr->arrowSpeed, 3.0f) : -1.0f;
    if (phase < 0 && lr->arrowSpeed != 0) phase += 3.0f;
    float along = 0;
    std::vector<EffectVertex> left, right;
    for (size_t i = 0; i < pts.size(); ++i) {
      // Direction between the two neighbours, which smooths corners; the end points use their
      // single neighbour.
      Vec3 dir = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
      // Normalizing a zero vector would give NaN, so coinciding neighbours, and below a line aimed
      // at the camera, take a view axis instead.
      if (glm::length(dir) < 1e-6f) dir = v.forward;
      Vec3 toCam = v.position - pts[i];
      Vec3 side = glm::cross(glm::normalize(dir), toCam);
      if (glm::length(side) < 1e-6f) side = v.right;
      side = glm::normalize(side);
      if (i > 0) along += glm::length(pts[i] - pts[i - 1]);
      float t = along / total;
      float w = (lr->startWidth + (lr->endWidth - lr->startWidth) * t) * 0.5f;
      Vec4 c = Lerp(lr->startColor, lr->endColor, t);
      left.push_back({pts[i] - side * w, {along, 0}, c, {1, phase}});
      right.push_back({pts[i] + side * w, {along, 1}, c, {1, phase}});
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      alpha_.insert(alpha_.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
  }
}

void EffectsRenderer::Flush(std::vector<EffectVertex>& verts, bool additive) {
  if (verts.empty()) return;
  if (additive)
    BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Overwrites the previous batch, which has already been drawn.
  StreamData(GL_ARRAY_BUFFER, capacity_, GLsizeiptr(verts.size() * sizeof(EffectVertex)), verts.data());
  // The alpha stream holds the ribbons first, then the puffs (AddLines runs first).
  const GLsizei ribbons = additive ? 0 : GLsizei(ribbonVertices_);
  const GLsizei total = GLsizei(verts.size());
  // With 12 ribbon vertices out of 30, this draws 0 to 11 and the puff program the 18 from 12 on.
  if (ribbons > 0) {
    progs_[int(Kind::Ribbon)].Use();
    DrawArrays(GL_TRIANGLES, 0, ribbons);
    ++drawCalls_;
  }
  if (total > ribbons) {
    progs_[int(additive ? Kind::AdditivePuff : Kind::Puff)].Use();
    DrawArrays(GL_TRIANGLES, ribbons, total - ribbons);
    ++drawCalls_;
  }
  verts.clear();
}

void EffectsRenderer::Draw(const View& v, int mask) {
  alpha_.clear();
  additive_.clear();
  AddLines(v, mask);
  ribbonVertices_ = alpha_.size();
  AddParticles(v, mask);
  // Leaves before touching any GL state.
  if (alpha_.empty() && additive_.empty()) return;
  const RenderSettings& rs = RenderSettings::Get();
  // Uniforms belong to the program in use, so each program needs its own copy.
  for (const Program& p : progs_) {
    p.Use();
    UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
    Uniform3f(p.Loc("uCamPos"), v.position.x, v.position.y, v.position.z);
    Uniform3f(p.Loc("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    Uniform3f(p.Loc("uFog"), rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f);
  }
  Enable(GL_DEPTH_TEST);
  // Without this, a near puff would cut out transparent ones drawn after it.
  DepthMask(GL_FALSE);
  Enable(GL_BLEND);
  BindVertexArray(vao_);
  // Alpha goes first so that additive light lands on top of smoke instead of being covered by it.
  Flush(alpha_, false);
  Flush(additive_, true);
  BindVertexArray(0);
  // Depth clears obey this mask too, so it must be back on for what follows.
  DepthMask(GL_TRUE);
  Disable(GL_BLEND);
}

}  // namespace sc::gl
