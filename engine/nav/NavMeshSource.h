#pragma once
// Marks a mesh as level geometry for the navmesh bake, with the area its surface
// belongs to (NavAreas::Road for roads, NotWalkable for obstacles...).
#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/nav/NavMeshTypes.h"

namespace sc {

class NavMeshSource : public Component {
 public:
  MeshRef mesh;  // in the object's local space
  int area = NavAreas::Walkable;
};

}  // namespace sc
