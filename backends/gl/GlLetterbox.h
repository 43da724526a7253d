#pragma once
// A landscape picture in a window of another shape: the frame is drawn into an
// off-screen target of the view's size, then copied into the middle of the
// window with black bars around it. The game is made for landscape screens, so a
// portrait window shows it whole instead of cutting and squeezing its layout.
namespace sc::gl {

struct ViewBox {
  int x = 0, y = 0;  // lower-left corner in the window (GL pixels, y up)
  int width = 0, height = 0;
};

// The view for a window: the whole window when it is landscape (wider than
// tall); otherwise a 4:3 strip across its full width, centred.
ViewBox LetterboxFor(int windowWidth, int windowHeight);

class Letterbox {
 public:
  // A target without depth serves pictures that never depth-test (the UI's).
  explicit Letterbox(bool depth = true) : withDepth_(depth) {}
  ~Letterbox() = default;  // GL objects go with the context (Destroy first)
  // Binds a target of the box's size for the frame; false (nothing bound) when
  // the driver refuses one, and the frame is then drawn straight to the window.
  bool Begin(const ViewBox& box);
  // Copies the frame into the window at the box, bars black.
  void End(const ViewBox& box, int windowWidth, int windowHeight);
  void Destroy();
  // Copies the target's whole picture into `dst` of framebuffer `targetFbo`,
  // smoothed (a picture drawn at fewer pixels than it is shown at) or not.
  void CopyTo(unsigned targetFbo, const ViewBox& dst, bool smooth) const;

 private:
  unsigned fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool withDepth_ = true;
};

}  // namespace sc::gl
