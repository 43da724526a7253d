#pragma once
// A floating 3D label ("+10", a marker's name). It sits at its object's position,
// always faces the camera and never shrinks below a readable size on screen; it is
// drawn over the world so hills and vehicles never hide it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Ui.h"

namespace sc {

class TextMesh : public Component {
 public:
  std::string text;
  Color color = colors::White;
  float characterSize = 1.0f;  // height of a line in metres
  float minPixelSize = 18;     // never drawn smaller than this (screen pixels)
  float maxPixelSize = 96;     // nor larger, when the camera is right on it
  bool bold = true;
  bool outline = true;  // dark rim so it reads on sky and on grass

  void SetText(std::string t) { text = std::move(t); }
  // Pixel height of a line for a label at `distance` metres from a camera with a
  // vertical field of view `fovDegrees` on a screen `screenHeight` pixels high.
  float PixelSize(float distance, float fovDegrees, int screenHeight) const;

  void OnEnable() override;
  void OnDisable() override;
  ~TextMesh() override;
};

}  // namespace sc
