#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <climits>

namespace sc {

AtlasPacker::AtlasPacker(int width, int height, int padding) : w_(width), h_(height), pad_(padding) { Reset(); }

bool AtlasPacker::Place(int w, int h, int& x, int& y) {
  const int cw = w + pad_, ch = h + pad_;  // the cell: the picture and its padding
  if (w <= 0 || h <= 0 || cw > w_ || ch > h_) return false;
  size_t best = sky_.size();
  int bestY = INT_MAX;
  for (size_t i = 0; i < sky_.size() && sky_[i].x + cw <= w_; ++i) {
    // The cell rests on the highest stretch under its columns.
    int top = 0;
    for (size_t j = i; j < sky_.size() && sky_[j].x < sky_[i].x + cw; ++j) top = std::max(top, sky_[j].y);
    if (top + ch <= h_ && top < bestY) {
      bestY = top;
      best = i;
    }
  }
  if (best == sky_.size()) return false;
  const int left = sky_[best].x, right = left + cw;
  // The stretches under the cell give way to one at its bottom edge; one that
  // reaches past the cell keeps its part beyond.
  size_t end = best;
  while (end < sky_.size() && sky_[end].x + sky_[end].width <= right) ++end;
  if (end < sky_.size() && sky_[end].x < right) {
    sky_[end].width -= right - sky_[end].x;
    sky_[end].x = right;
  }
  sky_.erase(sky_.begin() + long(best), sky_.begin() + long(end));
  sky_.insert(sky_.begin() + long(best), Span{left, bestY + ch, cw});
  // Neighbours at the same row become one stretch.
  for (size_t i = 0; i + 1 < sky_.size();) {
    if (sky_[i].y == sky_[i + 1].y) {
      sky_[i].width += sky_[i + 1].width;
      sky_.erase(sky_.begin() + long(i) + 1);
    } else {
      ++i;
    }
  }
  x = left + pad_;
  y = bestY + pad_;
  return true;
}

void AtlasPacker::Reset() { sky_.assign(1, Span{0, 0, w_}); }

int AtlasPacker::usedHeight() const {
  int used = 0;
  for (const Span& s : sky_) used = std::max(used, s.y);
  return used;
}

AtlasSize ChooseAtlasSize(const std::vector<AtlasSize>& pictures, int padding, long spareArea, long atLeastArea,
                          int maxSize) {
  std::vector<AtlasSize> tries;
  for (int w : {1024, 2048})
    for (int h = kAtlasRows; w <= maxSize && h <= maxSize; h += kAtlasRows) tries.push_back({w, h});
  std::stable_sort(tries.begin(), tries.end(), [](AtlasSize a, AtlasSize b) { return a.area() < b.area(); });
  for (AtlasSize s : tries) {
    if (s.area() < atLeastArea) continue;
    AtlasPacker p(s.width, s.height, padding);
    bool all = true;
    for (size_t i = 0; all && i < pictures.size(); ++i) {
      int x = 0, y = 0;
      all = p.Place(pictures[i].width, pictures[i].height, x, y);
    }
    if (all && long(s.height - p.usedHeight()) * s.width >= spareArea) return s;
  }
  return {};
}

}  // namespace sc
