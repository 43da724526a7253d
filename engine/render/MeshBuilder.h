#pragma once
// Builds flat-shaded low-poly meshes from boxes, cylinders, wedges and free
// triangles. Every face gets its own vertices, its face normal and the current
// colour. Faces are wound clockwise seen from outside (the engine's convention:
// normal = cross(b - a, c - a) points out); the primitives take care of it, and
// AddTriangle/AddQuad take an `outward` hint and flip a face that is given the
// wrong way round, so a model never shows the inside of a face by mistake.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Mesh.h"
#include "engine/ui/Ui.h"

namespace sc {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name = "mesh");

  // Colour of the faces added from now on.
  MeshBuilder& SetColor(Color c);
  // Pose applied to what is added from now on (a part placed in the model).
  MeshBuilder& SetTransform(const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0), const Vec3& scale = Vec3(1));
  MeshBuilder& ResetTransform();

  // A triangle; with a non-zero `outward` the face is turned to face that way.
  // Texture coordinates are only given for textured faces; untextured ones keep
  // (0, 0) so the renderer can share their corners.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward = Vec3(0), Vec2 ua = {0, 0}, Vec2 ub = {0, 0},
                   Vec2 uc = {0, 0});
  // A quad a-b-c-d (in order around its edge), split a-b-c / a-c-d.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward = Vec3(0), Vec2 ua = {0, 0}, Vec2 ub = {0, 0},
               Vec2 uc = {0, 0}, Vec2 ud = {0, 0});
  // Axis-aligned box (in the current pose) around `center`.
  void AddBox(Vec3 center, Vec3 size);
  // Box whose top face is smaller (a hull, a turret): `topScale` x/z of the top.
  void AddTaperedBox(Vec3 center, Vec3 size, Vec2 topScale, Vec3 topShift = Vec3(0));
  // Cylinder along the local axis (0 x, 1 y, 2 z), capped, `segments` sides.
  void AddCylinder(Vec3 center, float radius, float length, int segments, int axis = 1, bool caps = true);
  // Cone/frustum along +axis from `base`: radius r0 at the base, r1 at the top.
  void AddCone(Vec3 base, float r0, float r1, float height, int segments, int axis = 1, bool caps = true);
  // Low-poly sphere (latitude/longitude bands).
  void AddSphere(Vec3 center, float radius, int segments = 8, int rings = 5);
  // Wedge: a box whose top slopes down towards +z (windscreens, ramps).
  void AddWedge(Vec3 center, Vec3 size);
  // Ring around the local axis (0 x, 1 y, 2 z): a coin rim, a steering wheel.
  void AddTorus(Vec3 center, float radius, float tube, int segments, int sides, int axis = 1);

  Mesh& mesh() { return mesh_; }
  // The mesh; when every face was given its outward side it is marked for
  // back-face culling (half the triangles never reach the screen).
  MeshRef Build() const { return Make(false); }
  // As Build, marked drawOnly: the renderer lets go of the arrays once they are
  // on the GPU. For meshes no collider, bake or later reader of triangles takes.
  MeshRef BuildDrawOnly() const { return Make(true); }

 private:
  MeshRef Make(bool drawOnly) const;
  Vec3 Xf(const Vec3& p) const;
  Vec3 XfDir(const Vec3& d) const;
  void Face(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc);

  Mesh mesh_;
  int unoriented_ = 0;  // faces added without an outward hint
  Vec4 color_{1, 1, 1, 1};
  Mat4 xf_{1.0f};
  Mat4 xfNormal_{1.0f};
  bool mirrored_ = false;
};

}  // namespace sc
