#include "engine/render/AtlasPacker.h"

namespace sc {

bool AtlasPacker::Place(int w, int h, int& x, int& y) {
  if (w <= 0 || h <= 0 || w + pad_ > w_ || h + pad_ > h_) return false;
  if (cursorX_ + w + pad_ > w_) {
    // Next shelf below the current one.
    shelfY_ += shelfH_;
    cursorX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h + pad_ > h_) return false;
  x = cursorX_ + pad_;
  y = shelfY_ + pad_;
  cursorX_ += w + pad_;
  if (h + pad_ > shelfH_) shelfH_ = h + pad_;
  return true;
}

void AtlasPacker::Reset() { cursorX_ = shelfY_ = shelfH_ = 0; }

}  // namespace sc
