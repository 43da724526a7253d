#pragma once
// A graphic made of its own flat triangles: a map's roads and route, drawn in the
// mesh's own units (a map's metres) and placed into the rect each frame by a
// position, a rotation and a scale, so moving or turning the map changes three
// numbers and never the triangles. The triangles are cut to the rect's rounded
// outline (a corner radius of half the size makes a disc) and tinted by the
// graphic's colour; they go into the same batch as the images around them.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace sc {

struct UiMeshVertex {
  Vec2 position;  // mesh units; +y is up on the screen at rotation 0
  Color color;
};

class UiMesh : public Graphic {
 public:
  UiMesh() { raycastTarget = false; }
  std::vector<UiMeshVertex> vertices;  // a triangle list (three a triangle)
  size_t first = 0;                    // the first vertex drawn (a multiple of three)
  Vec2 origin{0, 0};                   // the mesh point drawn at the rect's centre
  float rotation = 0;                  // degrees, anticlockwise on the screen
  float extent = 1;                    // mesh units from the centre to the rect's side
  float cornerRadius = 0;              // reference pixels of the outline that cuts it

  // A strip of `width` mesh units along `points`, two triangles a segment in the
  // points' order (so `first` can start it part way along: 6 vertices a segment),
  // each segment reaching half a width past its ends to close the joints.
  void AddLine(const std::vector<Vec2>& points, float width, Color c, bool loop = false);
  // Where a mesh point lands, in reference pixels from the rect's centre, for a
  // rect `halfWidth` reference pixels from its centre to its side.
  Vec2 Place(Vec2 p, float halfWidth) const;
};

}  // namespace sc
