// Surface textures (tiling, 128 x 128), multiplied with the meshes' vertex colours:
// track links, asphalt with lane marks, water, grass, a finish checker, hazard
// stripes, vehicle camouflage and concrete.
#include <cmath>
#include <functional>

#include "content/art/Art.h"
#include "content/art/Painter.h"

namespace sc::art {

// Paints the tiling surface textures from a table of functions that give a colour for each u and
// v. RegisterPictures is the entry point for all pictures: it registers the sprites through this
// declaration, then one painter per table entry, each shading a 128 x 128 canvas. For a texture to
// repeat without a seam, its pattern has to fit a whole number of times between 0 and 1.
void RegisterSprites();

namespace {
using ShadeFn = std::function<Color(float u, float v)>;

Color Grey(float g, float a = 1) { return {g, g, g, a}; }

const std::vector<std::pair<const char*, ShadeFn>>& Table() {
  static const std::vector<std::pair<const char*, ShadeFn>> t = {
      // Track links across v: a dark plate with a raised bar and a gap.
      {"tracks",
       [](float u, float v) {
         // Four links per repeat. Track repeats the texture every 0.6 m, so a link is 0.15 m long
         // there.
         float f = std::fmod(v * 4.0f, 1.0f);
         float g = 0.22f;
         if (f < 0.18f)
           g = 0.42f;  // the raised grouser bar
         else if (f > 0.9f)
           g = 0.1f;                             // gap between links
         if (u < 0.06f || u > 0.94f) g *= 0.7f;  // worn edges
         // Half is taken off the noise so that it darkens as well as lightens the plate.
         g += (TileNoise(u, v, 16, 3) - 0.5f) * 0.06f;
         return Grey(g);
       }},
      // Asphalt, white edge lines and a dashed centre line along v.
      {"road",
       [](float u, float v) {
         float n = TileNoise(u, v, 32, 7) * 0.5f + TileNoise(u, v, 8, 9) * 0.5f;
         float g = 0.27f + n * 0.07f;
         Color c = Grey(g);
         // The two edge lines mirror each other about the middle, u = 0.5.
         if ((u > 0.04f && u < 0.075f) || (u > 0.925f && u < 0.96f)) c = Grey(0.86f);
         // The dash fills the first half of each repeat and the second half stays bare, so the
         // line continues evenly from tile to tile.
         if (u > 0.485f && u < 0.515f && std::fmod(v, 1.0f) < 0.5f) c = Color::Hex(0xE8C547);
         return c;
       }},
      {"water",
       [](float u, float v) {
         float w = TileNoise(u, v, 6, 17) * 0.6f + TileNoise(u * 2, v, 12, 5) * 0.4f;
         // The high power leaves only thin bright crests: 0.9 becomes about 0.28, while 0.5 all
         // but vanishes. Adding w bends the streaks, and the whole factor 3 makes them meet at the
         // left and right borders.
         float streak = std::pow(std::fabs(std::sin((u * 3 + w) * math::Pi * 2)), 12.0f);
         Color c{0.16f + w * 0.08f, 0.36f + w * 0.1f, 0.48f + w * 0.1f, 1};
         c.r += streak * 0.35f;
         c.g += streak * 0.35f;
         c.b += streak * 0.3f;
         return c;
       }},
      {"grass",
       [](float u, float v) {
         float n = TileNoise(u, v, 16, 21) * 0.6f + TileNoise(u, v, 64, 2) * 0.4f;
         return Color{0.82f + n * 0.2f, 0.86f + n * 0.18f, 0.78f + n * 0.16f, 1};
       }},
      {"dirt",
       [](float u, float v) {
         float n = TileNoise(u, v, 12, 31) * 0.5f + TileNoise(u, v, 48, 4) * 0.5f;
         return Grey(0.8f + n * 0.25f);
       }},
      {"checker",
       [](float u, float v) {
         // Eight fields each way; an even number is needed for the colours to alternate across the
         // border. At u = 0.2 and v = 0.05 the sum is 1 + 0, which is odd and gives a dark field.
         bool b = (int(u * 8) + int(v * 8)) % 2 == 0;
         return b ? Grey(0.95f) : Grey(0.1f);
       }},
      {"stripes",
       [](float u, float v) {
         // Using the sum of u and v makes the stripes diagonal, and a period of 0.5 fits twice
         // into the tile.
         bool b = std::fmod(u + v, 0.5f) < 0.25f;
         return b ? Color::Hex(0xE8C02A) : Grey(0.12f);
       }},
      {"camo",
       [](float u, float v) {
         float n = TileNoise(u, v, 4, 13) * 0.65f + TileNoise(u, v, 9, 29) * 0.35f;
         float m = TileNoise(u + 0.5f, v + 0.25f, 5, 53);
         float g = 1.0f;
         if (n > 0.56f) g = 0.7f;
         // Checked last, so the darkest tone wins where both patches overlap.
         if (m > 0.64f) g = 0.5f;
         return Grey(g);
       }},
      {"concrete",
       [](float u, float v) {
         float n = TileNoise(u, v, 24, 61) * 0.6f + TileNoise(u, v, 96, 8) * 0.4f;
         float g = 0.78f + n * 0.14f;
         // Joints at 0 and 0.5 in both directions split the tile into four slabs. Each joint is
         // about two pixels wide on the 128 pixel canvas.
         if (std::fmod(u, 0.5f) < 0.015f || std::fmod(v, 0.5f) < 0.015f) g *= 0.72f;
         return Grey(g);
       }},
  };
  return t;
}
}  // namespace

std::vector<std::string> TextureNames() {
  std::vector<std::string> out;
  for (auto& [name, fn] : Table()) out.emplace_back(name);
  return out;
}

void RegisterPictures() {
  // Sprites and textures go into separate registries, so the name "camo" can stand in both tables.
  RegisterSprites();
  for (auto& [name, shade] : Table()) {
    // Copied so that the callback owns its function and does not depend on the loop.
    ShadeFn fn = shade;
    Textures().RegisterPainter(name, [fn] {
      Painter p(128, 128);
      p.Shade(fn);
      return p.Take();
    });
  }
}

}  // namespace sc::art
