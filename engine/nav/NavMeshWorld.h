#pragma once
// The baked navigation mesh of one scene and its query object. Reached through the
// static NavMesh API (active scene) or by agents (their own scene).
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"

namespace sc {

class NavMeshWorld : public SceneSystem {
 public:
  explicit NavMeshWorld(Scene& scene);
  ~NavMeshWorld() override;

  static NavMeshWorld& Of(Scene& scene) { return scene.GetSystem<NavMeshWorld>(); }
  static NavMeshWorld* Active();

  bool Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);
  void Clear();
  bool ready() const;
  const NavMeshBuildSettings& settings() const { return settings_; }
  int tileCount() const;
  int polygonCount() const;

  NavMeshTriangulation Triangulation() const;
  void Triangulation(NavMeshTriangulation& out) const;  // refills `out`, reusing its memory
  bool SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance, int areaMask) const;
  bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) const;
  bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit, int areaMask) const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  NavMeshBuildSettings settings_;
};

}  // namespace sc
