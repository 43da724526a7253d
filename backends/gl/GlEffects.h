#pragma once
// Particles and line renderers: camera-facing quads and ribbons built on the CPU
// each frame into one stream, drawn alpha-blended (ribbons, then puffs), then
// additive.
#include <vector>

#include "backends/gl/GlScene.h"
#include "backends/gl/GlShader.h"

namespace sc {
struct Particle;
class ParticleSystem;
}  // namespace sc

namespace sc::gl {

struct EffectVertex {
  Vec3 position;
  Vec2 uv;     // particles: -1..1 across the quad; lines: metres along, 0..1 across
  Vec4 color;  // straight alpha
  Vec2 param;  // x: 0 particle, 1 line; y: line chevron phase (metres), < 0 none
};

class EffectsRenderer {
 public:
  bool Init(bool gles);
  void Destroy();
  void Draw(const View& v, int cullingMask);
  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = particles_ = 0; }
  int particlesDrawn() const { return particles_; }

 private:
  void AddParticles(const View& v, int mask);
  void AddLines(const View& v, int mask);
  void Flush(std::vector<EffectVertex>& verts, bool additive);
  // The pixel shader's kinds: alpha-blended ribbons and puffs, additive puffs.
  enum class Kind { Ribbon, Puff, AdditivePuff };
  static constexpr int kKinds = 3;
  Program progs_[kKinds];
  size_t ribbonVertices_ = 0;  // the first vertices of alpha_, the line renderers' ribbons
  GLuint vao_ = 0, vbo_ = 0;
  GLsizeiptr capacity_ = 0;
  std::vector<EffectVertex> alpha_, additive_;
  struct SortedParticle {
    float depth;
    const Particle* p;
    const ParticleSystem* ps;
  };
  std::vector<SortedParticle> sorted_;
  int drawCalls_ = 0;
  int particles_ = 0;
};

}  // namespace sc::gl
