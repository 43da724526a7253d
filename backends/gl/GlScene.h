#pragma once
// The 3D part of a camera's picture: the sky gradient, then the batched meshes lit
// by the sun and the sky, fogged with distance; opaque batches first, see-through
// ones after them.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/gl/GlShader.h"
#include "backends/gl/GlTextures.h"
#include "engine/core/Mesh.h"
#include "engine/render/RenderQueue.h"

namespace sc::gl {

// Everything the passes need to know about the camera being drawn.
struct View {
  Mat4 view{1}, proj{1}, viewProj{1};
  Vec3 position{0, 0, 0};
  Vec3 forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
  float fieldOfView = 60;
  int x = 0, y = 0, width = 1, height = 1;  // viewport in pixels
  float farClip = 0;                        // a far plane drawn in from the camera's (metres); 0: its own
  bool simpleLighting = false;              // one flat ambient for every face
  float particleFillScreens = 0;            // blended particle pixels a frame, in views (0 = no limit)
};

// The part of a view the sky has to shade, as a convex fan of corners in -1..1
// across it (written to `out`; their count is returned, 0 when the view sees
// only plain ground colour). `right` and `up` are scaled by the tangents of the
// half views; `sunDir` is the way the sunlight travels (unit length). Every
// pixel outside the fan would come out exactly the sky's ground colour.
int SkyPolygon(const Vec3& forward, const Vec3& right, const Vec3& up, const Vec3& sunDir, Vec2 out[6]);

class SceneRenderer {
 public:
  bool Init(bool gles);
  void Destroy();
  void DrawSky(const View& v);
  // Opaque meshes, then the sky behind them when `sky`, then see-through meshes.
  void DrawMeshes(const View& v, const RenderQueue& queue, TextureArray& textures, bool sky);
  // Uploads the meshes of every enabled renderer not yet on the GPU (and their
  // stand-ins), when renderers have joined since the last call: a mesh first
  // seen in mid-play (the camera turning to it) no longer stalls that frame.
  void UploadNewMeshes();
  int drawCalls() const { return drawCalls_; }
  long verticesDrawn() const { return vertices_; }
  void ResetStats() { drawCalls_ = 0, vertices_ = 0; }
  // On a software rasterizer nothing is drawn until the commands are handed
  // over: handing them over every few batches lets its raster threads start on
  // the first ones while this thread still prepares the rest. 0 = never (a GPU,
  // where a hand-over in mid-frame only costs).
  void SetHandOverEvery(int batches) { handOverEvery_ = batches; }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    GLsizei vertices = 0;
    long lastFrame = 0;
    bool keepsOnlyCopy = false;  // a drawOnly mesh: its arrays went after the upload
  };
  GpuMesh* Upload(const MeshRef& m);
  void SetFrameUniforms(const View& v);
  void Evict();
  float Radius(const MeshRef& m);

  Program mesh_[2], sky_;  // plain and textured meshes
  std::vector<const DrawBatch*> order_;
  std::unordered_map<const Mesh*, float> radius_;
  int handOverEvery_ = 0;
  uint64_t uploadedUpTo_ = UINT64_MAX;  // RenderRegistry additions already looked at
  size_t releasedBytes_ = 0;            // drawOnly arrays freed since the last trim
  GLuint skyVao_ = 0;
  GLuint instances_ = 0;
  GLsizeiptr instanceCapacity_ = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  long frame_ = 0;
  int drawCalls_ = 0;
  long vertices_ = 0;
};

}  // namespace sc::gl
