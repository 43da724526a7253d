#pragma once
// Shelf packing of pictures into one texture: sprites at start, glyphs as texts
// need them. Full is reported, never overlapping or out-of-bounds placement.
namespace sc {

class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int padding = 2) : w_(width), h_(height), pad_(padding) {}
  // Top-left corner of a free area of w x h, or false when the atlas is full.
  bool Place(int w, int h, int& x, int& y);
  void Reset();
  int width() const { return w_; }
  int height() const { return h_; }
  // Rows used so far (the lowest y in use).
  int usedHeight() const { return shelfY_ + shelfH_; }

 private:
  int w_, h_, pad_;
  int cursorX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace sc
