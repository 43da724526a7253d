// What a camera draws: one instanced batch per mesh and look, objects outside the
// view or on a hidden layer left out, and the colour and texture offset each copy
// carries (shared material scrolling plus the renderer's own).
#include <gtest/gtest.h>

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Screen.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class RenderQueueTest : public test::SceneFixture {
 protected:
  Camera* cam = nullptr;
  MeshRef box, ball;
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    cam = Make("Cam")->AddComponent<Camera>();
    MeshBuilder b("box");
    b.AddBox({0, 0, 0}, {1, 1, 1});
    box = b.Build();
    MeshBuilder s("ball");
    s.AddSphere({0, 0, 0}, 0.5f);
    ball = s.Build();
  }
  MeshRenderer* Add(MeshRef m, Vec3 at, const std::string& texture = "") {
    auto* o = Make("thing");
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = m;
    r->texture = texture;
    return r;
  }
  RenderQueue Build() {
    RenderQueue q;
    q.Build(cam->projectionMatrix() * cam->viewMatrix(), cam->cullingMask, RenderRegistry<MeshRenderer>::All());
    return q;
  }
};

TEST_F(RenderQueueTest, HundredsOfObjectsFewDraws) {
  for (int i = 0; i < 300; ++i) Add(i % 3 ? box : ball, {float(i % 20) - 10, float(i / 20) - 7, 40});
  for (int i = 0; i < 50; ++i) Add(box, {float(i % 10) - 5, 0, 30}, "road");
  RenderQueue q = Build();
  EXPECT_EQ(q.drawCalls(), 3) << "box, ball, and box with the road texture";
  EXPECT_EQ(q.instanceCount(), 350);
}

TEST_F(RenderQueueTest, CullsOutsideTheViewHiddenLayersAndDisabled) {
  Add(box, {0, 0, 10});
  Add(box, {0, 0, -10});   // behind
  Add(box, {500, 0, 10});  // far off to the side
  Add(box, {0, 0, 5000});  // past the far plane
  MeshRenderer* hidden = Add(box, {0, 0, 12});
  hidden->object().SetLayer(5);
  MeshRenderer* off = Add(box, {0, 0, 14});
  off->SetEnabled(false);
  MeshRenderer* empty = Add(nullptr, {0, 0, 14});
  (void)empty;
  cam->cullingMask = ~(1 << 5);
  RenderQueue q = Build();
  EXPECT_EQ(q.instanceCount(), 1);
  EXPECT_EQ(q.culled(), 3);
  cam->cullingMask = -1;
  EXPECT_EQ(Build().instanceCount(), 2) << "layer 5 shown again";
}

TEST_F(RenderQueueTest, LargeObjectsPartlyInViewAreKept) {
  MeshRenderer* r = Add(box, {60, 0, 20});
  r->transform().SetLocalScale({100, 1, 1});  // a long wall reaching into the view
  EXPECT_EQ(Build().instanceCount(), 1);
}

TEST_F(RenderQueueTest, TooSmallToSeeIsLeftOut) {
  Add(box, {0, 0, 10});
  Add(box, {0, 0, 1400});  // a metre box 1.4 km away: under a pixel at 720 px
  MeshRenderer* big = Add(box, {0, 0, 1400});
  big->transform().SetLocalScale(Vec3(40));
  Mat4 proj = cam->projectionMatrix();
  SmallCulling small{{0, 0, 0}, {0, 0, 1}, proj[1][1], 720, 1.5f};
  RenderQueue q;
  q.Build(proj * cam->viewMatrix(), -1, RenderRegistry<MeshRenderer>::All(), small);
  EXPECT_EQ(q.instanceCount(), 2);
  EXPECT_EQ(q.tooSmall(), 1);
  EXPECT_EQ(Build().instanceCount(), 3) << "off unless asked";
}

// A far copy draws its mesh's plainer stand-in, a near one the full mesh, and
// without the on-screen measure (culling off) every copy keeps the full mesh.
TEST_F(RenderQueueTest, SmallCopiesDrawThePlainerStandIn) {
  auto tree = std::make_shared<Mesh>(*ball);
  tree->name = "tree";
  tree->lod = box;
  tree->lodBelowPixels = 40;
  Add(tree, {0, 0, 10});     // about 110 px across at 10 m on a 720 px view
  Add(tree, {0, 0, 60});     // about 18 px
  Add(tree, {0.5f, 0, 60});  // both far copies share one batch
  Add(ball, {0, 0, 60});     // no stand-in: drawn as it is
  Mat4 proj = cam->projectionMatrix();
  SmallCulling small{{0, 0, 0}, {0, 0, 1}, proj[1][1], 720, 1.5f};
  RenderQueue q;
  q.Build(proj * cam->viewMatrix(), -1, RenderRegistry<MeshRenderer>::All(), small);
  EXPECT_EQ(q.instanceCount(), 4);
  EXPECT_EQ(q.plainer(), 2);
  std::map<std::string, size_t> drawn;
  for (const DrawBatch& b : q.batches()) drawn[b.mesh->name] += b.instances.size();
  EXPECT_EQ(drawn["tree"], 1u);
  EXPECT_EQ(drawn["box"], 2u);
  EXPECT_EQ(drawn["ball"], 1u);

  RenderQueue off = Build();
  EXPECT_EQ(off.plainer(), 0);
  size_t full = 0;
  for (const DrawBatch& b : off.batches())
    if (b.mesh->name == "tree") full += b.instances.size();
  EXPECT_EQ(full, 3u);
}

// A look out of view keeps its (empty) batch for a while, so turning back to it
// costs nothing; long gone, it is dropped, and the looks after it in the list
// still collect their own copies.
TEST_F(RenderQueueTest, ALookOutOfViewIsKeptAWhileThenDropped) {
  MeshRenderer* ball1 = Add(ball, {0, 0, 10});
  Add(box, {0, 0, 12}, "road");
  Add(box, {1, 0, 12});
  RenderQueue q;
  auto vp = cam->projectionMatrix() * cam->viewMatrix();
  q.Build(vp, -1, RenderRegistry<MeshRenderer>::All());
  ASSERT_EQ(q.drawCalls(), 3);
  ball1->SetEnabled(false);
  q.Build(vp, -1, RenderRegistry<MeshRenderer>::All());
  EXPECT_EQ(q.drawCalls(), 2) << "only looks with copies in view count";
  EXPECT_EQ(q.batches().size(), 3u) << "the ball's batch waits, empty";
  for (int i = 0; i < 400; ++i) q.Build(vp, -1, RenderRegistry<MeshRenderer>::All());
  ASSERT_EQ(q.batches().size(), 2u) << "dropped after a few seconds out of view";
  Add(box, {2, 0, 12}, "road");
  ball1->SetEnabled(true);
  q.Build(vp, -1, RenderRegistry<MeshRenderer>::All());
  std::map<std::string, size_t> copies;
  for (const DrawBatch& b : q.batches()) copies[b.mesh->name + "/" + b.texture] += b.instances.size();
  EXPECT_EQ(copies["box/road"], 2u);
  EXPECT_EQ(copies["box/"], 1u);
  EXPECT_EQ(copies["ball/"], 1u) << "a dropped look comes back as a new batch";
  EXPECT_EQ(q.drawCalls(), 3);
}

TEST_F(RenderQueueTest, SharedMaterialScrollsEveryCopy) {
  auto tracks = MakeMaterial("Tracks", colors::White, "tracks");
  MeshRenderer* a = Add(box, {-1, 0, 10});
  MeshRenderer* b = Add(box, {1, 0, 10});
  a->sharedMaterial = tracks;
  b->sharedMaterial = tracks;
  b->textureOffset = {0.5f, 0};
  b->color = {1, 0, 0, 1};
  tracks->mainTextureOffset = {0, -6};
  tracks->color = {0.5f, 0.5f, 0.5f, 1};
  RenderQueue q = Build();
  ASSERT_EQ(q.drawCalls(), 1);
  const DrawBatch& batch = q.batches()[0];
  EXPECT_EQ(batch.texture, "tracks") << "the material's texture wins over the renderer's";
  ASSERT_EQ(batch.instances.size(), 2u);
  for (const InstanceData& d : batch.instances) EXPECT_FLOAT_EQ(d.texture.y, -6);
  EXPECT_FLOAT_EQ(batch.instances[1].texture.x, 0.5f);
  EXPECT_FLOAT_EQ(batch.instances[1].color.r, 0.5f);
  EXPECT_FLOAT_EQ(batch.instances[1].color.g, 0);

  // Its own material instance: changing it leaves the shared one alone.
  a->material().mainTextureOffset = {3, 3};
  EXPECT_FLOAT_EQ(tracks->mainTextureOffset.x, 0);
  EXPECT_EQ(a->material().texture, "tracks");
}

TEST_F(RenderQueueTest, BatchesFollowTheScene) {
  MeshRenderer* r = Add(ball, {0, 0, 10});
  Add(box, {0, 0, 12});
  RenderQueue q;
  auto vp = cam->projectionMatrix() * cam->viewMatrix();
  q.Build(vp, -1, RenderRegistry<MeshRenderer>::All());
  EXPECT_EQ(q.drawCalls(), 2);
  Destroy(&r->object());
  Step();
  q.Build(vp, -1, RenderRegistry<MeshRenderer>::All());
  EXPECT_EQ(q.drawCalls(), 1) << "a destroyed renderer leaves the lists";
  EXPECT_EQ(RenderRegistry<MeshRenderer>::All().size(), 1u);
}

}  // namespace
}  // namespace sc
