#include "backends/gl/GlScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

namespace sc::gl {
namespace {

// Lighting is worked out per vertex: the faces are flat (every corner of a face
// has the face's normal), so the result is the same as per pixel, and the pixel
// shader, which runs far more often, only adds the fog. Fog goes by the depth
// along the view, which interpolates exactly across a face however big it is.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iRow0;  // model matrix rows
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iTex;
uniform mat4 uViewProj;
uniform float uUnlit;
uniform vec3 uCamPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform vec3 uCamForward;
out vec4 vColor;
out float vDepth;
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
  vec4 p = vec4(aPos, 1.0);
  vec4 w = vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
  vec3 toEye = uCamPos - w.xyz;
  vec3 n = normalize(vec3(dot(iRow0.xyz, aNormal), dot(iRow1.xyz, aNormal), dot(iRow2.xyz, aNormal)));
  // A face seen from behind is lit as its front, whichever way it was wound.
  if (dot(n, toEye) < 0.0) n = -n;
  vec4 albedo = aColor * iColor;
  float ndl = max(dot(n, -uSunDir), 0.0);
  vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
  vec3 lit = albedo.rgb * (ambient + uSunColor * ndl);
  vColor = vec4(mix(lit, albedo.rgb, uUnlit), albedo.a);
  vDepth = dot(-toEye, uCamForward);
#ifdef TEXTURED
  vUv = aUv * iTex.zw + iTex.xy;
#endif
  gl_Position = uViewProj * w;
}
)";

const char* kMeshFs = R"(
in vec4 vColor;
in float vDepth;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2DArray uTex;
uniform float uLayer;
#endif
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 c = vColor * texture(uTex, vec3(vUv, uLayer));
#else
  vec4 c = vColor;
#endif
  float f = clamp((vDepth - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0) * uFog.z;
  fragColor = vec4(mix(c.rgb, uFogColor, f * f * (3.0 - 2.0 * f)), c.a);
}
)";

// The sky: the view ray is interpolated from the corners (it is linear across
// the screen), a gradient from the horizon up, and a sun with a soft glow. It is
// drawn over the part of the view the gradient and the glow reach (a fan, see
// SkyPolygon); below that the sky is plain ground colour, which the camera's
// clear paints for nothing.
const char* kSkyVs = R"(
uniform vec3 uForward;
uniform vec3 uRight;  // camera right x tan(half horizontal view)
uniform vec3 uUp;     // camera up x tan(half vertical view)
uniform vec2 uPoly[6];  // the fan's corners, -1..1 across the view
out vec3 vDir;
void main() {
  vec2 p = uPoly[gl_VertexID];
  vDir = uForward + uRight * p.x + uUp * p.y;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFs = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 dir = normalize(vDir);
  float t = dir.y;
  float up = clamp(t, 0.0, 1.0);
  // Below t = -kSkyGroundFrom the gradient is plain ground (SkyPolygon relies on it).
  vec3 c = t > 0.0 ? mix(uHorizon, uTop, up * (2.0 - up)) : mix(uHorizon, uGround, clamp(-t * 5.0, 0.0, 1.0));
  float s = max(dot(dir, -uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
  c += uSunColor * (s8 * s4 * 0.2 + smoothstep(0.9993, 0.9997, s) * 1.2);
  fragColor = vec4(c, 1.0);
}
)";

struct GpuVertex {
  float pos[3];
  int8_t normal[4];  // xyz, w unused
  uint8_t color[4];
  float uv[2];
  // Bit-for-bit, like the hash below: the layout has no padding (checked below), and
  // vertices whose floats differ in any bit (even 0 and -0) may stay apart.
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
  bool operator==(const GpuVertex& o) const { return std::memcmp(this, &o, sizeof(GpuVertex)) == 0; }
};
struct GpuVertexHash {
  size_t operator()(const GpuVertex& v) const {
    const auto* w = reinterpret_cast<const uint32_t*>(&v);
    size_t h = 1469598103934665603ull;
    for (size_t i = 0; i < sizeof(GpuVertex) / 4; ++i) h = (h ^ w[i]) * 1099511628211ull;
    return h;
  }
};
static_assert(sizeof(GpuVertex) == 28, "packed vertex");

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The sky shader's ground gradient ends this far below the horizon (in the
// sine of the angle, the shader's t = -0.2); the glow around the sun is under
// a step of the 8-bit colour (s^12 * 0.2 < 1/255) this far from it (44 degrees).
constexpr float kSkyGroundFrom = 0.2f;
constexpr float kSunGlowDegrees = 44.0f;
// Bytes of released mesh arrays worth handing back to the system in one go.
constexpr size_t kTrimAfterBytes = 256 * 1024;
void U3(const Program& p, const char* n, Vec3 v) { Uniform3f(p.Loc(n), v.x, v.y, v.z); }
}  // namespace

bool SceneRenderer::Init(bool gles) {
  // Two variants: most batches are plain paint and skip the texture fetch.
  std::string texturedVs = std::string("#define TEXTURED 1\n") + kMeshVs;
  std::string texturedFs = std::string("#define TEXTURED 1\n") + kMeshFs;
  if (!mesh_[0].Build("mesh", kMeshVs, kMeshFs, gles) ||
      !mesh_[1].Build("mesh textured", texturedVs.c_str(), texturedFs.c_str(), gles) ||
      !sky_.Build("sky", kSkyVs, kSkyFs, gles))
    return false;
  GenVertexArrays(1, &skyVao_);
  GenBuffers(1, &instances_);
  return true;
}

void SceneRenderer::Destroy() {
  for (auto& [k, g] : meshes_) {
    DeleteVertexArrays(1, &g.vao);
    DeleteBuffers(1, &g.vbo);
    DeleteBuffers(1, &g.ibo);
  }
  meshes_.clear();
  if (skyVao_) DeleteVertexArrays(1, &skyVao_);
  if (instances_) DeleteBuffers(1, &instances_);
  skyVao_ = instances_ = 0;
  mesh_[0].Destroy();
  mesh_[1].Destroy();
  sky_.Destroy();
}

SceneRenderer::GpuMesh* SceneRenderer::Upload(const MeshRef& m) {
  auto it = meshes_.find(m.get());
  if (it != meshes_.end()) {
    if (it->second.owner.lock() == m) {
      it->second.lastFrame = frame_;
      return &it->second;
    }
    // Same address, another mesh: the old one is gone.
    DeleteVertexArrays(1, &it->second.vao);
    DeleteBuffers(1, &it->second.vbo);
    DeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
  }
  const Mesh& mesh = *m;
  if (mesh.released()) {
    // Its arrays went with an earlier upload, whose buffers are gone too (a
    // drawOnly mesh's copy is never evicted while it lives, see Evict).
    // An empty entry remembers it: said once, and skipped from then on.
    Log::Error("mesh '{}': drawn again after its triangles were let go; not drawn", mesh.name);
    GpuMesh none;
    none.owner = m;
    none.lastFrame = frame_;
    none.keepsOnlyCopy = true;
    return &(meshes_[m.get()] = none);
  }
  // Corners that are the same in position, normal, colour and uv are shared
  // (a flat quad draws from four vertices, not six).
  std::vector<Vec3> flat;
  const std::vector<Vec3>* normals = &mesh.normals;
  if (mesh.normals.size() != mesh.vertices.size()) {
    // A mesh without normals gets its face normals here.
    Mesh copy = mesh;
    copy.RecalculateFlatNormals();
    flat = std::move(copy.normals);
    normals = &flat;
  }
  std::vector<GpuVertex> verts;
  std::vector<uint32_t> idx;
  verts.reserve(mesh.vertices.size());
  idx.reserve(mesh.indices.size());
  // The welding table: open addressing in one array (a map of nodes took a heap
  // block per corner, thousands for a big mesh drawn for the first time).
  size_t slots = 16;
  while (slots < mesh.vertices.size() * 2) slots <<= 1;
  std::vector<uint32_t> weld(slots, UINT32_MAX);
  auto gpuIndex = [&](uint32_t i) {
    const Vec3& p = mesh.vertices[i];
    Vec4 c = i < mesh.colors.size() ? mesh.colors[i] : Vec4(1);
    Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    GpuVertex v{};
    v.pos[0] = p.x, v.pos[1] = p.y, v.pos[2] = p.z;
    Vec3 nn = (*normals)[i];
    float len = glm::length(nn);
    nn = len > 1e-6f ? nn / len : Vec3(0, 1, 0);
    for (int k = 0; k < 3; ++k) v.normal[k] = int8_t(std::lround(glm::clamp(nn[k], -1.f, 1.f) * 127));
    for (int k = 0; k < 4; ++k) v.color[k] = uint8_t(std::lround(glm::clamp(c[k], 0.f, 1.f) * 255));
    v.uv[0] = uv.x, v.uv[1] = uv.y;
    // Never more distinct corners than the mesh has vertices, so the table (at
    // least twice that) always has a free slot.
    for (size_t at = GpuVertexHash()(v) & (slots - 1);; at = (at + 1) & (slots - 1)) {
      if (weld[at] == UINT32_MAX) {
        weld[at] = uint32_t(verts.size());
        verts.push_back(v);
        return weld[at];
      }
      if (verts[weld[at]] == v) return weld[at];
    }
  };
  // Indices past the vertex list would read outside the buffer: such faces are dropped.
  const size_t n = mesh.vertices.size();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a < n && b < n && c < n) idx.insert(idx.end(), {gpuIndex(a), gpuIndex(b), gpuIndex(c)});
  }
  GpuMesh g;
  g.owner = m;
  g.count = GLsizei(idx.size());
  g.vertices = GLsizei(verts.size());
  g.lastFrame = frame_;
  GenVertexArrays(1, &g.vao);
  GenBuffers(1, &g.vbo);
  GenBuffers(1, &g.ibo);
  BindVertexArray(g.vao);
  BindBuffer(GL_ARRAY_BUFFER, g.vbo);
  BufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(GpuVertex)), verts.data(), GL_STATIC_DRAW);
  const GLsizei vs = sizeof(GpuVertex);
  EnableVertexAttribArray(0);
  VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(GpuVertex, pos)));
  EnableVertexAttribArray(1);
  VertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, vs, reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
  EnableVertexAttribArray(2);
  VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, vs, reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  EnableVertexAttribArray(3);
  VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, vs, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
  BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
  // Per-instance attributes read from the shared instance buffer.
  BindBuffer(GL_ARRAY_BUFFER, instances_);
  const GLsizei is = sizeof(InstanceData);
  for (int i = 0; i < 5; ++i) {
    EnableVertexAttribArray(GLuint(4 + i));
    VertexAttribPointer(GLuint(4 + i), 4, GL_FLOAT, GL_FALSE, is, reinterpret_cast<void*>(size_t(i) * sizeof(Vec4)));
    VertexAttribDivisor(GLuint(4 + i), 1);
  }
  BindVertexArray(0);
  g.keepsOnlyCopy = mesh.drawOnly;
  GpuMesh* uploaded = &(meshes_[m.get()] = g);
  // The owner made it for drawing only: the buffers above are now its one copy.
  // Every mesh is made as a changeable object (MeshBuilder, make_shared) and
  // handed round as const; the flag is its maker's leave to change it here.
  if (mesh.drawOnly) {
    releasedBytes_ += mesh.vertices.capacity() * sizeof(Vec3) + mesh.normals.capacity() * sizeof(Vec3) +
                      mesh.colors.capacity() * sizeof(Vec4) + mesh.uvs.capacity() * sizeof(Vec2) +
                      mesh.indices.capacity() * sizeof(uint32_t);
    const_cast<Mesh&>(mesh).ReleaseArrays();
  }
  return uploaded;
}

void SceneRenderer::UploadNewMeshes() {
  const uint64_t additions = RenderRegistry<MeshRenderer>::Additions();
  if (additions == uploadedUpTo_) return;
  uploadedUpTo_ = additions;
  for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
    if (!r || !r->isActiveAndEnabled() || !r->mesh || r->mesh->triangleCount() == 0) continue;
    Upload(r->mesh);
    if (r->mesh->lod && r->mesh->lod->triangleCount() != 0) Upload(r->mesh->lod);
  }
  // The arrays let go of were thousands of blocks amid the heap: glibc keeps
  // such pages resident until something reuses them, so a level's worth (a few
  // megabytes, on a scene's load) is handed back to the system here.
  if (releasedBytes_ >= kTrimAfterBytes) {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    releasedBytes_ = 0;
  }
}

void SceneRenderer::Evict() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // A copy idle for ten seconds is let go and made again when next drawn, but
    // not a drawOnly mesh's: nothing is left to make it from.
    const bool idle = frame_ - it->second.lastFrame > 600 && !it->second.keepsOnlyCopy;
    if (it->second.owner.expired() || idle) {
      DeleteVertexArrays(1, &it->second.vao);
      DeleteBuffers(1, &it->second.vbo);
      DeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

int SkyPolygon(const Vec3& forward, const Vec3& right, const Vec3& up, const Vec3& sunDir, Vec2 out[6]) {
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // The lowest sine of elevation whose sky is not plain ground: the gradient's
  // end, or lower where a low sun's glow reaches further down.
  const float sunElevation = std::asin(std::clamp(-sunDir.y, -1.0f, 1.0f)) * math::Rad2Deg;
  const float glowLow = sunElevation - kSunGlowDegrees;
  if (glowLow <= -89.0f) {
    for (int i = 0; i < 4; ++i) out[i] = corners[i];
    return 4;
  }
  const float lowest = std::min(-kSkyGroundFrom, std::sin(glowLow * math::Deg2Rad));
  // A ray d(p) = forward + right p.x + up p.y needs the sky when d.y > lowest |d|.
  // |d| is largest at a corner (it is convex), and lowest < 0, so d.y >= lowest
  // times that largest length holds wherever the sky is needed: a straight cut
  // across the view that keeps every such pixel.
  float longest = 0;
  for (const Vec2& c : corners) longest = std::max(longest, glm::length(forward + right * c.x + up * c.y));
  auto above = [&](const Vec2& c) { return forward.y + right.y * c.x + up.y * c.y - lowest * longest; };
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2& a = corners[i];
    const Vec2& b = corners[(i + 1) % 4];
    const float fa = above(a), fb = above(b);
    if (fa >= 0) out[n++] = a;
    if ((fa >= 0) != (fb >= 0)) out[n++] = a + (b - a) * (fa / (fa - fb));
  }
  return n;  // 0, or 3 to 5 corners of a convex fan
}

void SceneRenderer::DrawSky(const View& v) {
  const RenderSettings& rs = RenderSettings::Get();
  Light* sun = Light::sun();
  Vec3 sunDir = sun ? sun->direction() : glm::normalize(Vec3(0.4f, -0.75f, 0.5f));
  Color sc = sun ? sun->color : Color::Hex(0xFFF1D6);
  sky_.Use();
  float ty = std::tan(v.fieldOfView * 0.5f * math::Deg2Rad);
  float tx = ty * float(v.width) / float(std::max(1, v.height));
  U3(sky_, "uForward", v.forward);
  U3(sky_, "uRight", v.right * tx);
  U3(sky_, "uUp", v.up * ty);
  U3(sky_, "uTop", Rgb(rs.skyTop));
  U3(sky_, "uHorizon", Rgb(rs.skyHorizon));
  U3(sky_, "uGround", Rgb(rs.groundColor));
  U3(sky_, "uSunDir", sunDir);
  U3(sky_, "uSunColor", Rgb(sc));
  Vec2 poly[6];
  const int corners = SkyPolygon(v.forward, v.right * tx, v.up * ty, glm::normalize(sunDir), poly);
  if (corners < 3) return;  // the view sees only ground below the horizon: the clear painted it
  Uniform2fv(sky_.Loc("uPoly"), corners, glm::value_ptr(poly[0]));
  // Drawn after the opaque meshes at the far plane: only the pixels nothing
  // covers run the sky's shader.
  Enable(GL_DEPTH_TEST);
  DepthFunc(GL_LEQUAL);
  DepthMask(GL_FALSE);
  Disable(GL_BLEND);
  Disable(GL_CULL_FACE);
  BindVertexArray(skyVao_);
  DrawArrays(GL_TRIANGLE_FAN, 0, corners);
  DepthMask(GL_TRUE);
  ++drawCalls_;
}

void SceneRenderer::SetFrameUniforms(const View& v) {
  const RenderSettings& rs = RenderSettings::Get();
  Light* sun = Light::sun();
  Vec3 sunDir = sun ? sun->direction() : glm::normalize(Vec3(0.4f, -0.75f, 0.5f));
  Color sc = sun ? sun->color : Color::Hex(0xFFF1D6);
  float si = sun ? sun->intensity : 1.0f;
  Vec3 ambSky = Rgb(rs.ambientSky) * rs.ambientIntensity;
  Vec3 ambGround = Rgb(rs.ambientGround) * rs.ambientIntensity;
  if (v.simpleLighting) ambSky = ambGround = (ambSky + ambGround) * 0.5f;
  Vec3 fog{rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f};
  if (v.farClip > 0) {
    // A far plane drawn in: the fog is on and thick before it, so the distance
    // fades out instead of being cut off.
    fog.y = std::min(fog.z > 0 ? fog.y : v.farClip, v.farClip * 0.95f);
    fog.x = std::min(fog.x, fog.y * 0.4f);
    fog.z = 1;
  }
  for (Program& p : mesh_) {
    p.Use();
    UniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
    U3(p, "uCamPos", v.position);
    U3(p, "uCamForward", v.forward);
    U3(p, "uSunDir", glm::normalize(sunDir));
    U3(p, "uSunColor", Rgb(sc) * si * 0.85f);
    U3(p, "uAmbSky", ambSky);
    U3(p, "uAmbGround", ambGround);
    U3(p, "uFogColor", Rgb(rs.fogColor));
    U3(p, "uFog", fog);
  }
  mesh_[1].Use();
  Uniform1i(mesh_[1].Loc("uTex"), 1);
}

void SceneRenderer::DrawMeshes(const View& v, const RenderQueue& queue, TextureArray& textures, bool sky) {
  if (++frame_ % 120 == 0) Evict();
  SetFrameUniforms(v);
  textures.Bind(1);
  // Small things first, the ground and the big buildings last: what stands in
  // front hides the big surfaces behind it before their pixels are shaded.
  order_.clear();
  for (const DrawBatch& b : queue.batches())
    if (!b.instances.empty()) order_.push_back(&b);
  // Ties keep the queue's order (the batches sit in one array): the same frame
  // always draws the same way, and unlike a stable sort this takes no buffer.
  std::sort(order_.begin(), order_.end(), [&](const DrawBatch* a, const DrawBatch* b) {
    const float ra = Radius(a->mesh), rb = Radius(b->mesh);
    return ra != rb ? ra < rb : a < b;
  });
  Enable(GL_DEPTH_TEST);
  DepthFunc(GL_LEQUAL);
  // Fronts are clockwise on screen (left-handed space, see Mesh.h).
  FrontFace(GL_CW);
  CullFace(GL_BACK);
  // Opaque batches, the sky behind them, then see-through batches blended over.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      if (sky) DrawSky(v);
      SetFrameUniforms(v);
      textures.Bind(1);
      Enable(GL_DEPTH_TEST);
      Enable(GL_BLEND);
      BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      DepthMask(GL_FALSE);
    } else {
      Disable(GL_BLEND);
    }
    for (const DrawBatch* bp : order_) {
      const DrawBatch& b = *bp;
      bool seeThrough = false;
      for (const auto& inst : b.instances)
        if (inst.color.a < 0.999f) seeThrough = true;
      if (seeThrough != (pass == 1)) continue;
      GpuMesh* g = Upload(b.mesh);
      if (!g || g->count == 0) continue;
      int layer = textures.Layer(b.texture);
      Program& p = mesh_[layer > 0 ? 1 : 0];
      p.Use();
      if (layer > 0) Uniform1f(p.Loc("uLayer"), float(layer));
      Uniform1f(p.Loc("uUnlit"), b.unlit ? 1.0f : 0.0f);
      BindBuffer(GL_ARRAY_BUFFER, instances_);
      StreamData(GL_ARRAY_BUFFER, instanceCapacity_, GLsizeiptr(b.instances.size() * sizeof(InstanceData)),
                 b.instances.data());
      if (b.cullBackFaces)
        Enable(GL_CULL_FACE);
      else
        Disable(GL_CULL_FACE);
      BindVertexArray(g->vao);
      DrawElementsInstanced(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr, GLsizei(b.instances.size()));
      vertices_ += long(g->vertices) * long(b.instances.size());
      ++drawCalls_;
      if (handOverEvery_ > 0 && drawCalls_ % handOverEvery_ == 0) Flush();
    }
  }
  DepthMask(GL_TRUE);
  Disable(GL_BLEND);
  Disable(GL_CULL_FACE);
  BindVertexArray(0);
}

float SceneRenderer::Radius(const MeshRef& m) {
  auto it = radius_.find(m.get());
  if (it != radius_.end()) return it->second;
  float r = glm::length(m->boundsMax() - m->boundsMin());
  if (radius_.size() > 4096) radius_.clear();
  return radius_[m.get()] = r;
}

}  // namespace sc::gl
