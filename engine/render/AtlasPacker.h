#pragma once
// Packing of pictures into one texture: sprites at start, glyphs as texts need
// them. Full is reported, never overlapping or out-of-bounds placement.
#include <vector>

namespace sc {

// Skyline packing: the lowest free row is kept for every stretch of columns and
// each picture goes as low as it fits, then as far left. Pictures of mixed
// heights (a tall sheet beside rows of small icons) leave little empty space,
// which a row-by-row packer wastes beside the tallest picture of each row.
class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int padding = 2);
  // Top-left corner of a free area of w x h, or false when the atlas is full.
  // Each picture keeps `padding` free pixels to its left and above it.
  bool Place(int w, int h, int& x, int& y);
  void Reset();
  int width() const { return w_; }
  int height() const { return h_; }
  // Rows used so far (the lowest y in use).
  int usedHeight() const;
  // The skyline, left to right: columns [x, x + width) are free from row y down;
  // whatever is placed later lies in those free parts.
  struct Span {
    int x, y, width;
  };
  const std::vector<Span>& skyline() const { return sky_; }

 private:
  std::vector<Span> sky_;
  int w_, h_, pad_;
};

// A texture size for pictures of the given sizes, placed in that order: the
// smallest of the sizes tried (width 1024 or 2048, height a multiple of
// kAtlasRows, neither above `maxSize`) of at least `atLeastArea` pixels that holds
// them all with `spareArea` pixels free below the lowest of them. {0, 0} when none
// does.
struct AtlasSize {
  int width = 0, height = 0;
  long area() const { return long(width) * long(height); }
};
constexpr int kAtlasRows = 128;
AtlasSize ChooseAtlasSize(const std::vector<AtlasSize>& pictures, int padding, long spareArea, long atLeastArea,
                          int maxSize);

}  // namespace sc
