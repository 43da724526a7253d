// The UI sprites, painted at start. Icons are white so an Image's colour tints
// them; the few that mean a thing by their colour (coin, star, heart, gift,
// trophy) carry their own paint. "camo" is a grey pattern the panel colour tints.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/art/Art.h"
#include "content/art/Painter.h"

namespace sc::art {
using namespace sdf;

namespace {
// Holds a table of named paint functions for the UI icons and hands them to the sprite registry.
// Each entry draws on a Painter in a space running from -1 to 1 with y up, building shapes from
// the sdf helpers and laying them down in order, so later fills cover earlier ones and cuts open
// what is already there. RegisterSprites wraps every entry in a callback that makes its own
// Painter, runs the entry and returns the finished picture. SpriteNames reads the same table, so a
// new entry shows up in both places.
const Color W = colors::White;
// Half-clear black, used as the rim of the white markers. The map markers keep the colour but
// raise its alpha to 0.9.
const Color Shadow{0, 0, 0, 0.55f};
const Color Gold = Color::Hex(0xF5C542), GoldDark = Color::Hex(0xB07A12), GoldLight = Color::Hex(0xFFE58A);

// The arrow is modelled pointing right and turned about the centre, with positive degrees going
// anticlockwise, so 90 points up and -90 down.
Sdf Arrow(float deg) {
  // The shaft reaches from x = -0.67 to 0.17 and so runs 0.02 into the head, whose back edge is at
  // 0.15. Without that overlap a seam could show between them.
  Sdf a = Union(Polygon({{0.15f, 0.62f}, {0.78f, 0}, {0.15f, -0.62f}}), Box({-0.25f, 0}, {0.42f, 0.2f}, 0.06f));
  return Rotate(a, {0, 0}, deg);
}

// A marker chevron aiming at `deg` (0 = right): two thick strokes meeting at
// the tip, drawn with a dark edge so it reads on sky and on grass.
Sdf Chevron(float deg) {
  // Both strokes end at the same point, (0.42, 0), and are joined into one shape before painting,
  // so the dark edge goes round the outside and does not cross the tip.
  Sdf c = Union(Segment({-0.4f, 0.62f}, {0.42f, 0}, 0.17f), Segment({0.42f, 0}, {-0.4f, -0.62f}, 0.17f));
  return Rotate(c, {0, 0}, deg);
}

// A circular arrow: most of a ring with a head at its end.
Sdf CircleArrow(float start, float end, bool headAtEnd) {
  // The head sits at one end of the arc, so only that end's angle is needed, in radians for the
  // sine and cosine. The arc itself takes degrees.
  float a = (headAtEnd ? end : start) * math::Deg2Rad;
  Vec2 tip = 0.58f * Vec2(std::cos(a), std::sin(a));
  // The direction of travel along the ring: anticlockwise when the head is at the end, clockwise
  // when it is at the start, so the head always points away from its own arc.
  Vec2 tangent = headAtEnd ? Vec2(-std::sin(a), std::cos(a)) : Vec2(std::sin(a), -std::cos(a));
  Vec2 n(std::cos(a), std::sin(a));
  // The head's base lies across the ring, 0.3 to each side of radius 0.58, and its point is 0.36
  // further along the tangent. Seen from the centre that covers about 32 degrees, so the gap after
  // the head has to be wider than this.
  Sdf head = Polygon({tip + n * 0.3f, tip + tangent * 0.36f, tip - n * 0.3f});
  return Union(Arc({0, 0}, 0.58f, 0.12f, start, end), head);
}

using PaintFn = std::function<void(Painter&)>;

// Built once, on the first call, and kept for the rest of the run, so the returned reference stays
// valid. The order of the entries is the order SpriteNames reports.
const std::vector<std::pair<const char*, PaintFn>>& Table() {
  static const std::vector<std::pair<const char*, PaintFn>> t = {
      {"lock",
       [](Painter& p) {
         // The shackle is a half ring on two straight legs. The legs have the same half width as
         // the arc, 0.11, and run from y = -0.06 to 0.22, overlapping the arc's ends at 0.2 and
         // the body's top at 0.16.
         p.Fill(Arc({0, 0.2f}, 0.36f, 0.11f, 0, 180), W);
         p.Fill(Box({-0.36f, 0.08f}, {0.11f, 0.14f}), W);
         p.Fill(Box({0.36f, 0.08f}, {0.11f, 0.14f}), W);
         p.Fill(Box({0, -0.3f}, {0.6f, 0.46f}, 0.12f), W);
         // The keyhole has to come after the body is filled, because a cut only opens what is
         // already painted.
         p.Cut(Union(Circle({0, -0.2f}, 0.12f),
                     Polygon({{-0.07f, -0.25f}, {0.07f, -0.25f}, {0.1f, -0.55f}, {-0.1f, -0.55f}})));
       }},
      {"check",
       [](Painter& p) {
         p.Fill(
             Union(Segment({-0.62f, 0.02f}, {-0.2f, -0.45f}, 0.15f), Segment({-0.2f, -0.45f}, {0.65f, 0.55f}, 0.15f)),
             W);
       }},
      {"star",
       [](Painter& p) {
         p.FillOutlined(Star({0, -0.04f}, 0.92f, 0.42f, 5), Gold, GoldDark, 0.05f);
         // A light sheen on the upper half only: the box covers y from 0 to 1 and the intersection
         // keeps it inside the star.
         p.Fill(Intersect(Star({0, -0.04f}, 0.92f, 0.42f, 5), Box({0, 0.5f}, {1, 0.5f})), GoldLight.WithAlpha(0.35f));
       }},
      {"coin",
       [](Painter& p) {
         p.Fill(Circle({0, 0}, 0.94f), GoldDark);
         // This disc is 0.1 smaller than the dark one below it, which leaves that one visible as
         // the coin's rim.
         p.FillGradient(Circle({0, 0}, 0.84f), GoldLight, Gold);
         p.Fill(Ring({0, 0}, 0.66f, 0.04f), GoldDark.WithAlpha(0.8f));
         p.Fill(Star({0, -0.02f}, 0.5f, 0.22f, 5), GoldDark);
         // Smaller than the dark star and moved up and to the right, so more of the dark one shows
         // at the lower left and the star looks raised.
         p.Fill(Star({0.02f, 0.01f}, 0.46f, 0.2f, 5), Color::Hex(0xFFD75A));
       }},
      // Combat markers: enemies are chevrons, objectives a ring with a dot.
      {"marker_enemy_left", [](Painter& p) { p.FillOutlined(Chevron(180), W, Shadow, 0.07f); }},
      {"marker_enemy_right", [](Painter& p) { p.FillOutlined(Chevron(0), W, Shadow, 0.07f); }},
      {"marker_enemy_up", [](Painter& p) { p.FillOutlined(Chevron(90), W, Shadow, 0.07f); }},
      {"marker_enemy_down", [](Painter& p) { p.FillOutlined(Chevron(-90), W, Shadow, 0.07f); }},
      {"marker_objective",
       [](Painter& p) {
         p.FillOutlined(Union(Ring({0, 0}, 0.62f, 0.14f), Circle({0, 0}, 0.2f)), W, Shadow, 0.07f);
       }},
      {"arrow_left", [](Painter& p) { p.Fill(Arrow(180), W); }},
      {"arrow_right", [](Painter& p) { p.Fill(Arrow(0), W); }},
      {"arrow_up", [](Painter& p) { p.Fill(Arrow(90), W); }},
      {"arrow_down", [](Painter& p) { p.Fill(Arrow(-90), W); }},
      {"wheel",
       [](Painter& p) {
         p.Fill(Ring({0, 0}, 0.8f, 0.13f), W);
         p.Fill(Circle({0, 0}, 0.22f), W);
         // The crossbar ends at 0.75, inside the rim, which spans 0.67 to 0.93, so the two join
         // without a gap.
         p.Fill(Segment({-0.75f, 0.05f}, {0.75f, 0.05f}, 0.09f), W);
         p.Fill(Segment({0, 0}, {0, -0.75f}, 0.1f), W);
         // Comes last, since the hole has to go through the hub and both spokes.
         p.Cut(Circle({0, 0}, 0.08f));
       }},
      {"crosshair",
       [](Painter& p) {
         Sdf s = Union(Ring({0, 0}, 0.5f, 0.04f), Circle({0, 0}, 0.06f));
         // Four ticks, a quarter turn apart, from 0.52 to 0.92. They start just inside the ring's
         // outer edge at 0.54, and everything is one shape before FillOutlined, so the dark edge
         // follows the whole outline instead of crossing the joints.
         for (int i = 0; i < 4; ++i) s = Union(s, Rotate(Box({0.72f, 0}, {0.2f, 0.035f}), {0, 0}, 90.0f * float(i)));
         p.FillOutlined(s, W, Shadow, 0.045f);
       }},
      {"gear",
       [](Painter& p) {
         Sdf g = Circle({0, 0}, 0.6f);
         // Eight teeth at 45 degree steps fill the full turn. Each one reaches from 0.5 to 0.9, so
         // its root is buried 0.1 deep in the disc of radius 0.6.
         for (int i = 0; i < 8; ++i)
           g = Union(g, Rotate(Box({0.7f, 0}, {0.2f, 0.14f}, 0.04f), {0, 0}, 45.0f * float(i)));
         p.Fill(Subtract(g, Circle({0, 0}, 0.26f)), W);
       }},
      {"play",
       [](Painter& p) {
         // Offset grows the triangle by 0.06 on every side, which also softens its corners.
         p.Fill(Offset(Polygon({{-0.42f, 0.62f}, {0.62f, 0}, {-0.42f, -0.62f}}), 0.06f), W);
       }},
      {"pause",
       [](Painter& p) {
         p.Fill(Union(Box({-0.3f, 0}, {0.16f, 0.62f}, 0.06f), Box({0.3f, 0}, {0.16f, 0.62f}, 0.06f)), W);
       }},
      {"home",
       [](Painter& p) {
         p.Fill(Offset(Polygon({{-0.82f, 0.05f}, {0, 0.78f}, {0.82f, 0.05f}}), 0.04f), W);
         p.Fill(Box({0, -0.33f}, {0.55f, 0.42f}, 0.04f), W);
         // The chimney starts at y = 0.3, below the roof's slope at that place, so no gap opens
         // under it.
         p.Fill(Box({0.45f, 0.5f}, {0.09f, 0.2f}), W);
         // The door reaches y = -0.76, just past the wall's lower edge at -0.75, so no thin sill
         // is left under it.
         p.Cut(Box({0, -0.48f}, {0.16f, 0.28f}, 0.04f));
       }},
      {"restart", [](Painter& p) { p.Fill(CircleArrow(100, 400, false), W); }},
      {"reset", [](Painter& p) { p.Fill(Union(CircleArrow(20, 160, true), CircleArrow(200, 340, true)), W); }},
      {"next",
       [](Painter& p) {
         p.Fill(Offset(Polygon({{-0.7f, 0.55f}, {0.15f, 0}, {-0.7f, -0.55f}}), 0.05f), W);
         p.Fill(Offset(Polygon({{0.0f, 0.55f}, {0.75f, 0}, {0.0f, -0.55f}}), 0.05f), W);
       }},
      {"horn",
       [](Painter& p) {
         p.Fill(Box({-0.55f, 0}, {0.18f, 0.2f}, 0.05f), W);
         p.Fill(Offset(Polygon({{-0.4f, 0.14f}, {0.45f, 0.55f}, {0.45f, -0.55f}, {-0.4f, -0.14f}}), 0.03f), W);
         p.Fill(Arc({0.3f, 0}, 0.55f, 0.05f, -35, 35), W);
         p.Fill(Arc({0.3f, 0}, 0.75f, 0.05f, -30, 30), W);
       }},
      {"camera",
       [](Painter& p) {
         p.Fill(Box({0, -0.08f}, {0.78f, 0.5f}, 0.12f), W);
         p.Fill(Box({-0.15f, 0.48f}, {0.28f, 0.12f}, 0.05f), W);
         p.Cut(Circle({0, -0.08f}, 0.34f));
         // Filled after the cut: the lens of radius 0.2 inside the hole of 0.34 leaves a clear
         // ring between lens and body.
         p.Fill(Circle({0, -0.08f}, 0.2f), W);
       }},
      {"fire",
       [](Painter& p) {
         Sdf outer = Union(Circle({0, -0.3f}, 0.48f), Polygon({{-0.47f, -0.2f}, {0.05f, 0.9f}, {0.47f, -0.2f}}));
         p.Fill(outer, W);
         p.Cut(Union(Circle({0.02f, -0.42f}, 0.22f), Polygon({{-0.2f, -0.36f}, {0.08f, 0.2f}, {0.23f, -0.36f}})));
       }},
      {"ring",
       [](Painter& p) {
         p.Fill(Ring({0, 0}, 0.86f, 0.12f), W);
       }},
      {"camo",
       [](Painter& p) {
         // Four tones from tiling noise with soft edges; the panel colour tints it
         // and shows through as the lightest tone.
         auto edge = [](float at, float x) {
           // A smooth step 0.024 wide, centred on the threshold: 0 at 0.012 below it, exactly 0.5
           // on it and 1 at 0.012 above. This is what keeps the borders of the patches from being
           // jagged.
           float t = std::clamp((x - at + 0.012f) / 0.024f, 0.0f, 1.0f);
           return t * t * (3 - 2 * t);
         };
         p.Shade([&](float u, float v) {
           // The weights add up to 1, so the mix keeps the range of a single noise and the
           // thresholds below stay meaningful when the weights are shifted among the layers.
           float n = TileNoise(u, v, 5, 11) * 0.6f + TileNoise(u, v, 11, 23) * 0.3f + TileNoise(u, v, 23, 5) * 0.1f;
           float m = TileNoise(u + 0.31f, v + 0.17f, 7, 41) * 0.7f + TileNoise(u, v, 17, 3) * 0.3f;
           float g = 1.0f;
           // Each of these lines pulls g towards its tone by the edge value, and the later line
           // wins. With n = 0.7 and m = 0.7, g stays 1 here, then becomes 0.78 and finally 0.64;
           // with n = 0.2 and a low m it ends at 0.9.
           g += (0.9f - g) * (1 - edge(0.3f, n));
           g += (0.78f - g) * edge(0.55f, n);
           g += (0.64f - g) * edge(0.62f, m);
           return Color{g, g, g * 0.97f, 1};
         });
       }},
      {"heart",
       [](Painter& p) {
         // The four-cornered polygon fills the space between the lobes and forms the point. All
         // three parts are joined first so that one outline surrounds the heart.
         Sdf h = Union(Union(Circle({-0.34f, 0.22f}, 0.4f), Circle({0.34f, 0.22f}, 0.4f)),
                       Polygon({{-0.71f, 0.08f}, {0, -0.78f}, {0.71f, 0.08f}, {0, 0.25f}}));
         p.FillOutlined(h, Color::Hex(0xE0413A), Color::Hex(0x8E1E1A), 0.05f);
         p.Fill(Circle({-0.35f, 0.3f}, 0.14f), Color{1, 1, 1, 0.35f});
       }},
      {"shield",
       [](Painter& p) {
         Sdf sh = Polygon({{-0.7f, 0.75f}, {0.7f, 0.75f}, {0.7f, 0.05f}, {0, -0.85f}, {-0.7f, 0.05f}});
         p.Fill(Offset(sh, 0.03f), W);
         p.Cut(Star({0, 0.05f}, 0.38f, 0.16f, 5));
       }},
      {"tank",
       [](Painter& p) {
         p.Fill(Box({0, -0.42f}, {0.85f, 0.2f}, 0.18f), W);
         // The wheels are holes in the track, so whatever lies behind the icon shows through them.
         p.Cut(Union(Union(Circle({-0.55f, -0.42f}, 0.1f), Circle({0, -0.42f}, 0.1f)), Circle({0.55f, -0.42f}, 0.1f)));
         p.Fill(Polygon({{-0.9f, -0.15f}, {0.9f, -0.15f}, {0.75f, 0.08f}, {-0.8f, 0.08f}}), W);
         p.Fill(Offset(Polygon({{-0.45f, 0.1f}, {0.35f, 0.1f}, {0.25f, 0.38f}, {-0.35f, 0.38f}}), 0.02f), W);
         p.Fill(Box({0.6f, 0.27f}, {0.38f, 0.055f}), W);
       }},
      {"jeep",
       [](Painter& p) {
         p.Fill(Polygon({{-0.88f, -0.3f}, {0.88f, -0.3f}, {0.88f, 0.05f}, {0.2f, 0.1f}, {-0.88f, 0.1f}}), W);
         p.Fill(Segment({0.12f, 0.1f}, {0.02f, 0.5f}, 0.05f), W);
         p.Fill(Segment({-0.7f, 0.1f}, {-0.7f, 0.45f}, 0.05f), W);
         p.Fill(Segment({-0.7f, 0.45f}, {-0.2f, 0.45f}, 0.05f), W);
         for (float x : {-0.52f, 0.52f}) {
           // Per wheel the order matters: the cut opens an arch of 0.3 in the body, the fill puts
           // a tyre of 0.24 inside it, leaving a clear gap of 0.06, and the last cut makes the
           // hub.
           p.Cut(Circle({x, -0.35f}, 0.3f));
           p.Fill(Circle({x, -0.35f}, 0.24f), W);
           p.Cut(Circle({x, -0.35f}, 0.08f));
         }
       }},
      {"plane",
       [](Painter& p) {
         Sdf body = Segment({0, -0.8f}, {0, 0.8f}, 0.12f);
         Sdf wings = Polygon({{-0.9f, -0.05f}, {0, 0.35f}, {0.9f, -0.05f}, {0.9f, -0.2f}, {0, 0.0f}, {-0.9f, -0.2f}});
         Sdf tail = Polygon({{-0.38f, -0.78f}, {0, -0.55f}, {0.38f, -0.78f}, {0.38f, -0.88f}, {-0.38f, -0.88f}});
         // The plane is modelled nose up and turned 45 degrees clockwise, so it flies to the upper
         // right.
         p.Fill(Rotate(Union(Union(body, wings), tail), {0, 0}, -45), W);
       }},
      {"gift",
       [](Painter& p) {
         p.Fill(Box({0, -0.3f}, {0.68f, 0.5f}, 0.05f), Color::Hex(0xC8432B));
         p.Fill(Box({0, 0.26f}, {0.78f, 0.15f}, 0.05f), Color::Hex(0xE0553A));
         // Painted after box and lid so it crosses both. It ends at y = 0.5, where the two loops
         // of the bow cover its top.
         p.Fill(Box({0, -0.15f}, {0.13f, 0.65f}), Gold);
         p.Fill(Ring({-0.22f, 0.55f}, 0.17f, 0.06f), Gold);
         p.Fill(Ring({0.22f, 0.55f}, 0.17f, 0.06f), Gold);
       }},
      {"sound",
       [](Painter& p) {
         p.Fill(Box({-0.55f, 0}, {0.16f, 0.22f}, 0.03f), W);
         p.Fill(Offset(Polygon({{-0.45f, 0.22f}, {0.02f, 0.6f}, {0.02f, -0.6f}, {-0.45f, -0.22f}}), 0.02f), W);
         p.Fill(Arc({0.05f, 0}, 0.35f, 0.06f, -45, 45), W);
         p.Fill(Arc({0.05f, 0}, 0.62f, 0.06f, -45, 45), W);
       }},
      {"music",
       [](Painter& p) {
         // Each note head is turned about its own centre, so the tilt does not move it away from
         // its stem.
         p.Fill(Rotate(Box({-0.38f, -0.55f}, {0.24f, 0.17f}, 0.16f), {-0.38f, -0.55f}, 25), W);
         p.Fill(Rotate(Box({0.45f, -0.4f}, {0.24f, 0.17f}, 0.16f), {0.45f, -0.4f}, 25), W);
         p.Fill(Box({-0.19f, 0.05f}, {0.06f, 0.62f}), W);
         p.Fill(Box({0.64f, 0.2f}, {0.06f, 0.62f}), W);
         // The beam's upper corners match the tops of the stems, 0.67 on the left and 0.82 on the
         // right, so moving a stem means moving the beam too.
         p.Fill(Polygon({{-0.25f, 0.67f}, {0.7f, 0.82f}, {0.7f, 0.6f}, {-0.25f, 0.45f}}), W);
       }},
      {"close",
       [](Painter& p) {
         p.Fill(
             Union(Segment({-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f), Segment({-0.55f, 0.55f}, {0.55f, -0.55f}, 0.14f)),
             W);
       }},
      {"plus",
       [](Painter& p) {
         p.Fill(Union(Box({0, 0}, {0.65f, 0.15f}, 0.06f), Box({0, 0}, {0.15f, 0.65f}, 0.06f)), W);
       }},
      {"minus",
       [](Painter& p) {
         // The same bar as the horizontal one in "plus", so the two icons line up side by side.
         p.Fill(Box({0, 0}, {0.65f, 0.15f}, 0.06f), W);
       }},
      {"joystick",
       [](Painter& p) {
         p.Fill(Box({0, -0.62f}, {0.7f, 0.16f}, 0.1f), W);
         p.Fill(Segment({0, -0.5f}, {0.1f, 0.25f}, 0.08f), W);
         p.Fill(Circle({0.12f, 0.42f}, 0.26f), W);
       }},
      {"tilt",
       [](Painter& p) {
         // The screen opening sits 0.04 above the middle, which makes the lower border 0.18 thick
         // and the upper one 0.1. The whole frame is then turned 20 degrees clockwise.
         p.Fill(Rotate(Subtract(Box({0, 0}, {0.28f, 0.52f}, 0.08f), Box({0, 0.04f}, {0.2f, 0.38f})), {0, 0}, -20), W);
         p.Fill(CircleArrow(115, 160, true), W);
         p.Fill(CircleArrow(-20, 25, false), W);
       }},
      {"trophy",
       [](Painter& p) {
         p.Fill(Ring({-0.5f, 0.35f}, 0.2f, 0.06f), Gold);
         p.Fill(Ring({0.5f, 0.35f}, 0.2f, 0.06f), Gold);
         // The box trims the circle at y = 0.72, which leaves a bowl, and the flat bar gives it a
         // straight rim. The handles are painted before this, so the bowl hides their inner
         // halves.
         p.FillGradient(
             Union(Intersect(Circle({0, 0.48f}, 0.52f), Box({0, 0.2f}, {0.6f, 0.52f})), Box({0, 0.63f}, {0.52f, 0.1f})),
             GoldLight, Gold);
         p.Fill(Box({0, -0.25f}, {0.09f, 0.2f}), GoldDark);
         p.Fill(Box({0, -0.6f}, {0.42f, 0.16f}, 0.04f), GoldDark);
         p.Fill(Star({0, 0.32f}, 0.22f, 0.1f, 5), GoldDark);
       }},
      {"video",
       [](Painter& p) {
         p.Fill(Box({-0.12f, 0}, {0.6f, 0.42f}, 0.12f), W);
         p.Fill(Polygon({{0.45f, 0.1f}, {0.88f, 0.38f}, {0.88f, -0.38f}, {0.45f, -0.1f}}), W);
         p.Cut(Polygon({{-0.3f, 0.2f}, {0.1f, 0}, {-0.3f, -0.2f}}));
       }},
      // Shapes for plain UI parts: a soft disc (joystick, glows) and a square.
      {"circle",
       [](Painter& p) {
         // Stops at 0.96, not 1, so the soft edge of the disc still fits on the canvas.
         p.Fill(Circle({0, 0}, 0.96f), W);
       }},
      {"square",
       [](Painter& p) {
         // Covers the canvas to its borders, so an Image can stretch it into a solid bar or panel
         // with no clear margin.
         p.Fill(Box({0, 0}, {1.0f, 1.0f}), W);
       }},
      // The driving map's markers: told apart by shape as well as by colour,
      // each with a dark rim that reads on the roads and the route.
      {"map_diamond",
       [](Painter& p) {
         p.FillOutlined(Polygon({{0, 0.92f}, {0.92f, 0}, {0, -0.92f}, {-0.92f, 0}}), W, Shadow.WithAlpha(0.9f), 0.16f);
       }},
      {"map_square",
       [](Painter& p) {
         p.FillOutlined(Box({0, 0}, {0.7f, 0.7f}, 0.08f), W, Shadow.WithAlpha(0.9f), 0.18f);
       }},
      {"map_chequer",
       [](Painter& p) {
         p.FillOutlined(Box({0, 0}, {0.72f, 0.72f}), W, Shadow.WithAlpha(0.9f), 0.14f);
         // Two dark fields on one diagonal that touch at the centre. Together they span 0.6 each
         // way, which leaves a white border of 0.12 inside the 0.72 square.
         p.Fill(Union(Box({-0.3f, 0.3f}, {0.3f, 0.3f}), Box({0.3f, -0.3f}, {0.3f, 0.3f})), Color::Hex(0x1C1C1C));
       }},
  };
  return t;
}
}  // namespace

std::vector<std::string> SpriteNames() {
  std::vector<std::string> out;
  for (auto& [name, fn] : Table()) out.emplace_back(name);
  return out;
}

void RegisterSprites() {
  for (auto& [name, paint] : Table()) {
    // The name is a plain char pointer, so it is made a string to compare the text and not the
    // address. The camouflage gets a larger canvas than the icons.
    int size = std::string(name) == "camo" ? 512 : 128;
    // A named copy, because a structured binding cannot be captured by a lambda before C++20. The
    // lambda then takes it by value, since this local is gone by the next turn of the loop.
    PaintFn fn = paint;
    Sprites().RegisterPainter(name, [fn, size] {
      Painter p(size, size);
      fn(p);
      return p.Take();
    });
  }
}

}  // namespace sc::art
