/*
 * Turns primitives into flat-shaded triangles in the current pose and colour, both of which affect
 * only faces added later. The primitives work out which side of each face is outward and go
 * through AddQuad or AddTriangle, which settles the winding in world of the model and passes the
 * moved corners to Face, the step that appends vertices. Faces given no outward side are counted,
 * and Make uses that count to decide on back-face culling.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace sc {
namespace {
// Two unit vectors spanning the plane across `axis`, and the axis itself, chosen so
// that (u, v, a) is a left-handed basis like the world's (x, y, z).
void Basis(int axis, Vec3& u, Vec3& v, Vec3& a) {
  switch (axis) {
    case 0:
      a = {1, 0, 0};
      u = {0, 1, 0};
      v = {0, 0, 1};
      break;
    case 2:
      a = {0, 0, 1};
      u = {1, 0, 0};
      v = {0, 1, 0};
      break;
    // Any axis other than 0 or 2 counts as y. The order is cyclic (y z x, x y z, z x y), which
    // keeps the handedness the same in all three cases.
    default:
      a = {0, 1, 0};
      u = {0, 0, 1};
      v = {1, 0, 0};
      break;
  }
}
Vec3 Centroid(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) { return (a + b + c + d) * 0.25f; }
}  // namespace

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

MeshBuilder& MeshBuilder::SetColor(Color c) {
  color_ = {c.r, c.g, c.b, c.a};
  return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Vec3& p, const Quat& r, const Vec3& s) {
  xf_ = math::TRS(p, r, s);
  // Normals need the inverse transpose: under scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5,
  // 1, 0), still at right angles to the stretched edge (2, -1, 0). The scale must be non-zero on
  // each axis for the inverse to exist.
  xfNormal_ = glm::transpose(glm::inverse(xf_));
  // An odd number of negative factors mirrors the part; (-1, 1, -1) is only a half turn and keeps
  // the winding.
  mirrored_ = s.x * s.y * s.z < 0;
  return *this;
}

MeshBuilder& MeshBuilder::ResetTransform() { return SetTransform(Vec3(0)); }

Vec3 MeshBuilder::Xf(const Vec3& p) const { return Vec3(xf_ * Vec4(p, 1)); }
// The result is not of unit length; AddTriangle needs only the sign of a dot product with it.
Vec3 MeshBuilder::XfDir(const Vec3& d) const { return Vec3(xfNormal_ * Vec4(d, 0)); }

void MeshBuilder::Face(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc) {
  // The length of this product is twice the face's area, so it serves both the normal and the
  // degenerate test.
  Vec3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  if (len < 1e-12f) return;  // a degenerate face draws nothing
  n /= len;
  // Corners are not shared between faces: with 6 vertices stored, the next face uses indices 6, 7
  // and 8.
  uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
  for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
    mesh_.vertices.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(color_);
    mesh_.uvs.push_back(uv);
  }
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua, Vec2 ub, Vec2 uc) {
  // The side is tested after the transform, so with an outward hint a mirrored pose needs no
  // special case.
  Vec3 wa = Xf(a), wb = Xf(b), wc = Xf(c);
  bool flip;
  if (glm::length(outward) > 0)
    flip = glm::dot(glm::cross(wb - wa, wc - wa), XfDir(outward)) < 0;
  else {
    flip = mirrored_;  // a mirrored part would turn its faces inside out
    ++unoriented_;
  }
  if (flip) {
    std::swap(wb, wc);
    // Texture coordinates move with their corners, or the picture would be skewed on flipped
    // faces.
    std::swap(ub, uc);
  }
  Face(wa, wb, wc, ua, ub, uc);
}

void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
  if (glm::length(outward) == 0) {
    // No side given: both halves keep the winding of the first one.
    ++unoriented_;
    // Taken from the untransformed corners, so in a mirrored pose both halves flip, as a lone
    // triangle without a hint does.
    outward = glm::cross(b - a, c - a);
  }
  AddTriangle(a, b, c, outward, ua, ub, uc);
  AddTriangle(a, c, d, outward, ua, uc, ud);
}

void MeshBuilder::AddBox(Vec3 c, Vec3 s) { AddTaperedBox(c, s, {1, 1}); }

void MeshBuilder::AddTaperedBox(Vec3 c, Vec3 s, Vec2 top, Vec3 shift) {
  Vec3 h = s * 0.5f;
  Vec3 b[4] = {c + Vec3(-h.x, -h.y, -h.z), c + Vec3(h.x, -h.y, -h.z), c + Vec3(h.x, -h.y, h.z),
               c + Vec3(-h.x, -h.y, h.z)};
  Vec3 t[4];
  for (int i = 0; i < 4; ++i) {
    Vec3 o = b[i] - c;
    // Only x and z are scaled: with size 2 and top.x 0.5, the top corners lie 0.5 from the middle
    // instead of 1, before the shift.
    t[i] = c + shift + Vec3(o.x * top.x, h.y, o.z * top.y);
  }
  AddQuad(b[0], b[1], b[2], b[3], {0, -1, 0});
  AddQuad(t[0], t[1], t[2], t[3], {0, 1, 0});
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    // The middle of the box moves by half the shift, since only the top is shifted.
    Vec3 out = Centroid(b[i], b[j], t[j], t[i]) - (c + shift * 0.5f);
    AddQuad(b[i], b[j], t[j], t[i], out);
  }
}

void MeshBuilder::AddCylinder(Vec3 center, float r, float len, int seg, int axis, bool caps) {
  Vec3 u, v, a;
  Basis(axis, u, v, a);
  // AddCone starts at its base, so a length of 4 begins 2 before the centre.
  AddCone(center - a * (len * 0.5f), r, r, len, seg, axis, caps);
}

void MeshBuilder::AddCone(Vec3 base, float r0, float r1, float height, int seg, int axis, bool caps) {
  seg = std::max(3, seg);
  Vec3 u, v, a;
  Basis(axis, u, v, a);
  Vec3 top = base + a * height;
  for (int i = 0; i < seg; ++i) {
    float t0 = 2 * math::Pi * float(i) / float(seg), t1 = 2 * math::Pi * float(i + 1) / float(seg);
    Vec3 d0 = u * std::cos(t0) + v * std::sin(t0), d1 = u * std::cos(t1) + v * std::sin(t1);
    // Points through the middle of this side. It ignores the slope of a cone, which is enough to
    // tell outside from inside.
    Vec3 radial = glm::normalize(d0 + d1);
    // At r1 = 0 the top edge shrinks to a point, leaving one triangle per side.
    if (r1 > 0)
      AddQuad(base + d0 * r0, base + d1 * r0, top + d1 * r1, top + d0 * r1, radial);
    else
      AddTriangle(base + d0 * r0, base + d1 * r0, top, radial);
    if (caps && r0 > 0) AddTriangle(base, base + d0 * r0, base + d1 * r0, -a);
    if (caps && r1 > 0) AddTriangle(top, top + d0 * r1, top + d1 * r1, a);
  }
}

void MeshBuilder::AddSphere(Vec3 c, float r, int seg, int rings) {
  seg = std::max(3, seg);
  rings = std::max(2, rings);
  auto P = [&](int i, int j) {
    float th = math::Pi * float(j) / float(rings);
    float ph = 2 * math::Pi * float(i) / float(seg);
    return c + r * Vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
  };
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < seg; ++i) {
      Vec3 a = P(i, j), b = P(i + 1, j), cc = P(i + 1, j + 1), d = P(i, j + 1);
      Vec3 out = Centroid(a, b, cc, d) - c;
      // At the poles two corners of the quad coincide, so one triangle is enough. 8 segments and 5
      // rings give 8 + 3 * 16 + 8 = 64 triangles.
      if (j == 0)
        AddTriangle(a, cc, d, out);
      else if (j == rings - 1)
        AddTriangle(a, b, cc, out);
      else
        AddQuad(a, b, cc, d, out);
    }
}

void MeshBuilder::AddWedge(Vec3 c, Vec3 s) {
  Vec3 h = s * 0.5f;
  // The front edge keeps 30% of the height: for s.y = 2 it ends at -1 + 0.6 = -0.4.
  float frontTop = -h.y + s.y * 0.3f;
  Vec3 bbl = c + Vec3(-h.x, -h.y, -h.z), bbr = c + Vec3(h.x, -h.y, -h.z);
  Vec3 bfl = c + Vec3(-h.x, -h.y, h.z), bfr = c + Vec3(h.x, -h.y, h.z);
  Vec3 tbl = c + Vec3(-h.x, h.y, -h.z), tbr = c + Vec3(h.x, h.y, -h.z);
  Vec3 tfl = c + Vec3(-h.x, frontTop, h.z), tfr = c + Vec3(h.x, frontTop, h.z);
  // The centre lies inside the wedge, so the way from it to a face's middle points outward.
  auto quad = [&](Vec3 a, Vec3 b, Vec3 cc, Vec3 d) { AddQuad(a, b, cc, d, Centroid(a, b, cc, d) - c); };
  quad(bbl, bbr, bfr, bfl);
  quad(tbl, tbr, tfr, tfl);
  quad(bbl, bbr, tbr, tbl);
  quad(bfl, bfr, tfr, tfl);
  quad(bbl, bfl, tfl, tbl);
  quad(bbr, bfr, tfr, tbr);
}

void MeshBuilder::AddTorus(Vec3 c, float radius, float tube, int seg, int sides, int axis) {
  seg = std::max(3, seg);
  sides = std::max(3, sides);
  Vec3 u, v, a;
  Basis(axis, u, v, a);
  auto P = [&](int i, int j, Vec3* ring) {
    float t = 2 * math::Pi * float(i) / float(seg);
    float p = 2 * math::Pi * float(j) / float(sides);
    Vec3 d = u * std::cos(t) + v * std::sin(t);
    *ring = c + d * radius;
    return *ring + (d * std::cos(p) + a * std::sin(p)) * tube;
  };
  for (int i = 0; i < seg; ++i)
    for (int j = 0; j < sides; ++j) {
      Vec3 r0, r1, r2, r3;
      Vec3 p0 = P(i, j, &r0), p1 = P(i + 1, j, &r1), p2 = P(i + 1, j + 1, &r2), p3 = P(i, j + 1, &r3);
      // Outward is measured from the tube's own centre line, not from c, because faces around the
      // hole look towards c.
      AddQuad(p0, p1, p2, p3, Centroid(p0, p1, p2, p3) - Centroid(r0, r1, r2, r3));
    }
}

MeshRef MeshBuilder::Make(bool drawOnly) const {
  // Copies the mesh, so the builder can go on adding faces without changing one already made.
  auto m = std::make_shared<Mesh>(mesh_);
  // A single face without a hint turns culling off for the whole mesh, as it may be wound the
  // wrong way.
  m->cullBackFaces = unoriented_ == 0;
  m->drawOnly = drawOnly;
  return m;
}

}  // namespace sc
