// The scene renderer's mesh uploads against a stand-in GL that only counts: a
// drawOnly mesh lets go of its arrays once on the GPU and keeps what later
// readers ask of it (bounds, counts), its copy is never evicted (nothing is left
// to make it again from), and a mesh collider given it afterwards says so
// instead of colliding with nothing unnoticed; a mesh shared with a collider
// keeps its arrays and is evicted and made again as before.
#include <gtest/gtest.h>

#include <map>
#include <type_traits>

#include "backends/gl/GlApi.h"
#include "backends/gl/GlScene.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderRegistry.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace sc::gl {
namespace {

// What the driver was asked: buffers made and filled, names deleted, draws.
struct FakeDriver {
  GLuint next = 1;
  GLuint bound = 0;
  std::map<GLuint, GLsizeiptr> filled;  // buffer name -> bytes given at its last BufferData
  int meshFills = 0;                    // fills of a mesh's own buffers (the instance buffer is name 0 here)
  int deletes = 0;
  std::vector<GLsizei> drawnCounts;
};
FakeDriver gDriver;

template <class R, class... A>
R Noop(A...) {
  if constexpr (!std::is_void_v<R>) return R{};
}
template <class R, class... A>
void SetNoop(R (*&fn)(A...)) {
  fn = &Noop<R, A...>;
}

void FakeGen(GLsizei n, GLuint* ids) {
  for (GLsizei i = 0; i < n; ++i) ids[i] = gDriver.next++;
}
void FakeDelete(GLsizei n, const GLuint* ids) {
  for (GLsizei i = 0; i < n; ++i)
    if (ids[i]) ++gDriver.deletes;
}
void FakeBindBuffer(GLenum, GLuint b) { gDriver.bound = b; }
void FakeBufferData(GLenum, GLsizeiptr bytes, const void*, GLenum) {
  gDriver.filled[gDriver.bound] = bytes;
  if (gDriver.bound != 0) ++gDriver.meshFills;
}
void FakeDraw(GLenum, GLsizei count, GLenum, const void*, GLsizei) { gDriver.drawnCounts.push_back(count); }

class GlSceneTest : public test::PhysicsFixture {
 protected:
#define SC_GL_SAVE(type, name, sym) type saved_##name = nullptr;
  SC_GL_FUNCTIONS(SC_GL_SAVE)
#undef SC_GL_SAVE
  SceneRenderer renderer;
  TextureArray textures;

  void SetUp() override {
    PhysicsFixture::SetUp();
#define SC_GL_FAKE(type, name, sym) saved_##name = name, SetNoop(name);
    SC_GL_FUNCTIONS(SC_GL_FAKE)
#undef SC_GL_FAKE
    GenBuffers = GenVertexArrays = FakeGen;
    DeleteBuffers = DeleteVertexArrays = FakeDelete;
    BindBuffer = FakeBindBuffer;
    BufferData = FakeBufferData;
    DrawElementsInstanced = FakeDraw;
    gDriver = FakeDriver();
  }
  void TearDown() override {
#define SC_GL_RESTORE(type, name, sym) name = saved_##name;
    SC_GL_FUNCTIONS(SC_GL_RESTORE)
#undef SC_GL_RESTORE
    PhysicsFixture::TearDown();
  }
  // A 2 m box (12 faces of 3 corners: 36 vertices, welded to 24 on the GPU).
  static MeshRef Box(const std::string& name, bool drawOnly) {
    MeshBuilder b(name);
    b.AddBox({0, 0, 0}, {2, 2, 2});
    return drawOnly ? b.BuildDrawOnly() : b.Build();
  }
  MeshRenderer* Draw(const MeshRef& m, Vec3 at) {
    SceneObject* o = Make(m->name);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = m;
    return r;
  }
  // One frame looking down +z from the origin; returns the counts drawn.
  std::vector<GLsizei> Frame(bool withQueue) {
    RenderQueue q;
    if (withQueue) {
      const Mat4 viewProj = glm::perspectiveLH(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
      q.Build(viewProj, ~0, RenderRegistry<MeshRenderer>::All());
    }
    gDriver.drawnCounts.clear();
    renderer.DrawMeshes(View{}, q, textures, false);
    return gDriver.drawnCounts;
  }
};

TEST_F(GlSceneTest, ADrawOnlyMeshLetsGoOfItsArraysAndIsStillDrawnCulledAndKept) {
  MeshRef drawn = Box("crate", true);
  MeshRef solid = Box("wall", false);
  Draw(drawn, {0, 0, 10});
  Draw(drawn, {4, 0, 10});  // a second copy of the shared mesh
  Draw(solid, {-4, 0, 10});
  renderer.UploadNewMeshes();

  EXPECT_TRUE(drawn->released());
  EXPECT_TRUE(drawn->vertices.empty() && drawn->indices.empty() && drawn->colors.empty());
  EXPECT_EQ(drawn->triangleCount(), 12u);
  EXPECT_EQ(drawn->vertexCount(), 36u);
  EXPECT_EQ(drawn->boundsMin(), Vec3(-1));
  EXPECT_EQ(drawn->boundsMax(), Vec3(1));
  EXPECT_FALSE(solid->released());
  EXPECT_EQ(solid->vertices.size(), 36u);
  // Both meshes went up whole: 24 welded corners of 28 bytes, 36 indices.
  int vertexBuffers = 0, indexBuffers = 0;
  EXPECT_EQ(gDriver.meshFills, 4);
  for (auto& [name, bytes] : gDriver.filled) {
    vertexBuffers += bytes == 24 * 28;
    indexBuffers += bytes == 36 * 4;
  }
  EXPECT_EQ(vertexBuffers, 2);
  EXPECT_EQ(indexBuffers, 2);

  // Culling and batching go by the kept bounds and counts: the two copies in
  // view are one batch of the whole box, and a copy behind the eye is left out.
  Draw(drawn, {0, 0, -10});
  std::vector<GLsizei> counts = Frame(true);
  EXPECT_EQ(counts, (std::vector<GLsizei>{36, 36}));
  RenderQueue q;
  q.Build(glm::perspectiveLH(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f), ~0,
          RenderRegistry<MeshRenderer>::All());
  EXPECT_EQ(q.instanceCount(), 3);
  EXPECT_NEAR(Draw(drawn, {0, 0, 20})->WorldBounds().w, std::sqrt(3.0f), 1e-5f);

  // Ten seconds and more unseen: the wall's copy goes (its arrays can make it
  // again), the crate's stays, the only one there is.
  const int fillsBefore = gDriver.meshFills;
  for (int i = 0; i < 720; ++i) Frame(false);
  EXPECT_EQ(gDriver.deletes, 3) << "the wall's vertex array and two buffers";
  counts = Frame(true);
  EXPECT_EQ(counts, (std::vector<GLsizei>{36, 36})) << "the crate still drawn whole, the wall made again";
  EXPECT_EQ(gDriver.meshFills - fillsBefore, 2) << "only the wall uploaded again";
  EXPECT_FALSE(Log::Contains("let go"));
}

TEST_F(GlSceneTest, AColliderGivenADrawOnlyMeshAfterItsUploadSaysSoAndASharedMeshStillCollides) {
  // The classic trap: a model part drawn first, a collider made from the same
  // cached mesh afterwards. The wall, made without the flag, is shared by a
  // renderer and a collider and collides after its upload as before.
  MeshRef drawn = Box("rock", true);
  MeshRef solid = Box("wall", false);
  Draw(drawn, {0, 0, 10});
  MeshRenderer* wall = Draw(solid, {10, 0, 10});
  renderer.UploadNewMeshes();
  ASSERT_TRUE(drawn->released());

  SceneObject* late = Make("late rock");
  late->transform().SetPosition({0, 0, 10});
  late->AddComponent<MeshCollider>()->mesh = drawn;
  wall->object().AddComponent<MeshCollider>()->mesh = solid;
  Steps(1);

  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 5, 10}, {0, -1, 0}, hit, 10));
  EXPECT_TRUE(Log::Contains("mesh collider 'rock': the mesh is for drawing only"));
  ASSERT_TRUE(Physics::Raycast({10, 5, 10}, {0, -1, 0}, hit, 10));
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);

  // A navmesh bake handed it leaves it out and says which.
  NavMesh::BakeFromSources(scene(), {{drawn, Mat4(1.0f), NavAreas::Walkable}}, NavMeshBuildSettings{});
  EXPECT_TRUE(Log::Contains("navmesh bake: 'rock' is for drawing only"));
}

}  // namespace
}  // namespace sc::gl
