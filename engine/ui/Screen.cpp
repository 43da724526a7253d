/*
 * Holds the screen's pixel size and the keep-awake flag; a width or height below 1 is stored as 1.
 */
#include "engine/ui/Screen.h"

namespace sc {
namespace {
int gW = 1280, gH = 720;
bool gAwake = false;
}  // namespace
int Screen::width() { return gW; }
int Screen::height() { return gH; }
void Screen::SetSize(int w, int h) {
  gW = w > 0 ? w : 1;
  gH = h > 0 ? h : 1;
}
bool Screen::keepAwake() { return gAwake; }
void Screen::SetKeepAwake(bool on) { gAwake = on; }
}  // namespace sc
