#pragma once
// What a camera draws this frame: the enabled mesh renderers it can see (bounding
// sphere inside the view frustum, object layer in the camera's culling mask),
// grouped into one batch per mesh and look, each drawn as a single instanced call.
// A level of a few thousand objects built from a few dozen meshes costs a few
// dozen draws.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"

namespace sc {

class MeshRenderer;

struct InstanceData {
  Vec4 rows[3];  // the model matrix's top three rows (the last is 0 0 0 1)
  Vec4 color;    // renderer colour x material colour
  Vec4 texture;  // offset.xy, scale.xy
};

struct DrawBatch {
  MeshRef mesh;
  std::string texture;  // "" = plain
  bool unlit = false;
  // Back faces may be skipped: the mesh says so and no copy is mirrored (a
  // negative scale turns the winding inside out).
  bool cullBackFaces = false;
  std::vector<InstanceData> instances;  // empty: nothing of this look in view this frame
  int idleBuilds = 0;                   // frames in a row it stayed empty
};

struct FrustumPlanes {
  Vec4 planes[6];
  explicit FrustumPlanes(const Mat4& viewProj);
  // True when the sphere is at least partly inside.
  bool Sees(const Vec3& center, float radius) const;
};

// Leaving out things too small to see: a copy whose bounding sphere covers fewer
// than `minPixels` pixels across is not drawn (a coin at the far end of the map).
// The same measure picks a mesh's plainer stand-in (Mesh::lod) for small copies;
// with culling off (projScale 0) every copy draws its full mesh.
struct SmallCulling {
  Vec3 eye{0, 0, 0};
  Vec3 forward{0, 0, 1};
  float projScale = 0;       // the projection's [1][1] (1 / tan of half the view); 0 = off
  float viewportHeight = 0;  // pixels
  float minPixels = 2;
};

class RenderQueue {
 public:
  void Build(const Mat4& viewProj, int cullingMask, const std::vector<MeshRenderer*>& renderers,
             const SmallCulling& small = {});
  // Every look seen lately; those with no copy in view this frame have no
  // instances (a look out of view for a few seconds is dropped). Kept between
  // frames with their lists, so a camera turning to and fro allocates nothing.
  const std::vector<DrawBatch>& batches() const { return batches_; }
  int drawCalls() const { return drawCalls_; }
  int instanceCount() const { return instances_; }
  int culled() const { return culled_; }
  int tooSmall() const { return small_; }
  int plainer() const { return lod_; }  // copies drawn with their mesh's stand-in

 private:
  struct Bounds {
    std::weak_ptr<const Mesh> owner;
    Vec3 center;
    float radius;
  };
  struct Key {
    const Mesh* mesh;
    std::string texture;
    bool unlit;
    bool operator==(const Key&) const = default;
  };
  // Looked up by a view of the texture's name: no string is made per copy.
  struct KeyView {
    const Mesh* mesh;
    std::string_view texture;
    bool unlit;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const {
      return std::hash<const void*>()(k.mesh) ^ (std::hash<std::string_view>()(k.texture) * 31) ^ size_t(k.unlit);
    }
    size_t operator()(const Key& k) const { return (*this)(KeyView{k.mesh, k.texture, k.unlit}); }
  };
  struct KeyEq {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.mesh, k.texture, k.unlit}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = View(a), y = View(b);
      return x.mesh == y.mesh && x.texture == y.texture && x.unlit == y.unlit;
    }
  };
  const Bounds& BoundsOf(const MeshRef& m);
  std::vector<DrawBatch> batches_;
  std::unordered_map<Key, size_t, KeyHash, KeyEq> index_;
  std::unordered_map<const Mesh*, Bounds> bounds_;
  int instances_ = 0;
  int drawCalls_ = 0;
  int culled_ = 0;
  int small_ = 0;
  int lod_ = 0;
};

}  // namespace sc
