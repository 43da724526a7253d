#pragma once
// Procedural pictures by name: UI sprites ("coin", "lock", "camo"...) and surface
// textures ("tracks", "water", "road"...). The game's art registers them at start;
// the renderer packs the sprites into one atlas and the textures into a texture
// array, and picks up pictures registered later on its next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sc {

// RGBA pixels, 8 bits per channel, row 0 at the top, straight (not premultiplied) alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAABBGGRR (bytes R, G, B, A in memory)

  Bitmap() = default;
  Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  void Set(int x, int y, uint32_t rgba) { pixels[size_t(y) * size_t(width) + size_t(x)] = rgba; }
  static uint32_t Pack(float r, float g, float b, float a);
};

// A library of named bitmaps; sprites and textures each have one.
class BitmapLibrary {
 public:
  // Registers (or replaces) a picture. Empty pictures are refused with a log line.
  void Register(const std::string& name, Bitmap b);
  // Registers a picture painted the first time it is asked for, so runs without
  // a window (and tests) never spend time painting. The painter is kept: it paints
  // the picture again after DropPainted, so it must give the same pixels each time.
  void RegisterPainter(const std::string& name, std::function<Bitmap()> paint);
  // The picture, painted now if it was not yet; null for an unknown name or a
  // painter that made nothing.
  const Bitmap* Get(const std::string& name) const;
  // Paints every picture not painted yet, a few at a time on worker threads
  // (painters are pure functions of their own pixels), so a window's first frame
  // does not paint them one by one. Call from the thread that owns the library,
  // or from one helper while nothing else touches the library (the window paints
  // the sprites that way while it opens).
  void PaintAll() const;
  bool Has(const std::string& name) const;
  std::vector<std::string> Names() const;
  // Grows on each change so the renderer knows to upload again.
  unsigned version() const { return version_; }
  // The version() a picture was last registered at (0: no such picture), so a
  // user of the pixels can tell which pictures are new since it last looked.
  unsigned ChangedAt(const std::string& name) const;
  // Frees the pixels of every painted picture; its painter paints it again when it
  // is next asked for. For a caller that has copied the pixels where it needs them
  // (the renderer's textures): a picture registered as pixels keeps them.
  void DropPainted() const;
  void Clear();

 private:
  struct Entry {
    std::string name;
    mutable Bitmap bitmap;
    mutable std::function<Bitmap()> paint;  // kept after painting, to paint again
    unsigned changedAt = 0;
    mutable bool paintedNothing = false;  // said once, never painted again
    bool Pending() const { return paint && bitmap.empty() && !paintedNothing; }
  };
  Entry* Find(const std::string& name);
  std::vector<Entry> items_;
  unsigned version_ = 0;
};

BitmapLibrary& Sprites();
BitmapLibrary& Textures();

}  // namespace sc
