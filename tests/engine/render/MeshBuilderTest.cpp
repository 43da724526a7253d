// The mesh conventions: faces wound clockwise seen from outside, so every face
// normal of a closed shape points away from its inside, whatever primitive or pose
// built it; a face given the wrong way round is turned.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshBuilder.h"

namespace sc {
namespace {

// Every face's normal (from its winding) points away from `inside`.
void ExpectOutward(const Mesh& m, Vec3 inside, const char* what) {
  // An empty mesh would pass the loop below with no bad faces.
  ASSERT_FALSE(m.indices.empty()) << what;
  ASSERT_EQ(m.normals.size(), m.vertices.size());
  int bad = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
    // The cross product follows the corner order, so swapping two corners flips it. It is compared
    // with the direction from the inside point to the face's centre, which works for convex
    // shapes. A face with no area gives 0 and counts as bad.
    Vec3 n = glm::cross(b - a, c - a);
    Vec3 centre = (a + b + c) / 3.0f;
    if (glm::dot(n, centre - inside) <= 0) ++bad;
    if (glm::dot(m.normals[m.indices[i]], n) <= 0) ++bad;  // stored normal agrees with the winding
  }
  EXPECT_EQ(bad, 0) << what;
}

TEST(MeshBuilder, PrimitivesFaceOutward) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    Vec3 inside;
  };
  const Case cases[] = {
      {"box",
       [](MeshBuilder& b) {
         b.AddBox({1, 2, 3}, {2, 1, 4});
       },
       {1, 2, 3}},
      {"tapered",
       [](MeshBuilder& b) {
         b.AddTaperedBox({0, 0, 0}, {2, 1, 3}, {0.5f, 0.7f});
       },
       {0, 0, 0}},
      {"cylinder x",
       [](MeshBuilder& b) {
         b.AddCylinder({0, 1, 0}, 1, 2, 10, 0);
       },
       {0, 1, 0}},
      {"cylinder y",
       [](MeshBuilder& b) {
         b.AddCylinder({0, 1, 0}, 1, 2, 10, 1);
       },
       {0, 1, 0}},
      {"cylinder z",
       [](MeshBuilder& b) {
         b.AddCylinder({0, 1, 0}, 1, 2, 10, 2);
       },
       {0, 1, 0}},
      {"cone",
       [](MeshBuilder& b) {
         b.AddCone({0, 0, 0}, 1, 0, 2, 8);
       },
       {0, 0.5f, 0}},
      {"sphere",
       [](MeshBuilder& b) {
         b.AddSphere({0, 0, 0}, 1, 8, 6);
       },
       {0, 0, 0}},
      {"wedge",
       [](MeshBuilder& b) {
         // The inside point sits below the middle: a slope passing through the middle itself would
         // give a dot product of 0 and be counted as bad.
         b.AddWedge({0, 0, 0}, {2, 2, 2});
       },
       {0, -0.5f, 0}},
      {"posed box",
       [](MeshBuilder& b) {
         // The box is built around the origin and moved to x = 5, so the inside point moves too.
         // The uneven scale and the turn check that normals still agree with the winding after a
         // pose.
         b.SetTransform({5, 0, 0}, math::Euler(30, 45, 10), {1, 2, 0.5f});
         b.AddBox({0, 0, 0}, {1, 1, 1});
       },
       {5, 0, 0}},
      {"mirrored box",
       [](MeshBuilder& b) {
         // Scaling X by -1 moves the box from x = 2 to x = -2 and reverses the winding of its
         // faces, so the builder has to turn them back. The quaternion, w first, is no rotation.
         b.SetTransform({0, 0, 0}, Quat(1, 0, 0, 0), {-1, 1, 1});
         b.AddBox({2, 0, 0}, {1, 1, 1});
       },
       {-2, 0, 0}},
  };
  for (const Case& c : cases) {
    // A new builder for each case, so no faces or transform carry over from the one before.
    MeshBuilder b(c.name);
    c.add(b);
    ExpectOutward(b.mesh(), c.inside, c.name);
  }
}

TEST(MeshBuilder, WrongWayTriangleIsTurnedAndDegenerateDropped) {
  MeshBuilder b;
  // Counter-clockwise seen from above, but meant to face up.
  b.AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  ASSERT_EQ(b.mesh().triangleCount(), 1u);
  // In the given order the cross product is (1,0,0) x (0,0,1) = (0,-1,0), facing down. The last
  // argument asks for up, so the builder must have swapped two corners.
  EXPECT_GT(b.mesh().normals[0].y, 0.99f);
  b.AddTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});  // no area
  EXPECT_EQ(b.mesh().triangleCount(), 1u);
}

TEST(MeshBuilder, RecalculatedNormalsMatchTheBuiltOnes) {
  MeshBuilder b;
  b.AddBox({0, 0, 0}, {1, 2, 3});
  Mesh m = b.mesh();
  // A copy, because the next line overwrites m.normals. A dot product of 1 then means both unit
  // normals point the same way.
  auto built = m.normals;
  m.RecalculateFlatNormals();
  for (size_t i = 0; i < built.size(); ++i) EXPECT_NEAR(glm::dot(built[i], m.normals[i]), 1, 1e-5f);
}

TEST(MeshBuilder, ColoursAndUvsPerVertex) {
  MeshBuilder b;
  b.SetColor(Color::Hex(0xFF0000));
  b.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 0}, {2, 0}, {2, 3}, {0, 3});
  const Mesh& m = b.mesh();
  ASSERT_EQ(m.colors.size(), m.vertices.size());
  ASSERT_EQ(m.uvs.size(), m.vertices.size());
  for (auto& c : m.colors) EXPECT_EQ(c, Vec4(1, 0, 0, 1));
  // Taking the largest V avoids relying on the order in which the quad's corners are stored. The
  // result 3 also shows that coordinates above 1 are kept, not clamped.
  float maxV = 0;
  for (auto& uv : m.uvs) maxV = std::max(maxV, uv.y);
  EXPECT_FLOAT_EQ(maxV, 3);
}

}  // namespace
}  // namespace sc
