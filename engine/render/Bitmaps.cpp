/*
 * Keeps pictures by name, either as pixels handed over or as painters that run on first use.
 * Registering a name resets its entry and stamps it with a freshly raised library version. Get
 * paints a pending entry on the spot, while PaintAll runs the pending painters ahead of time on a
 * few threads. Both store results in mutable fields, so these const calls do write to the library.
 */
#include "engine/render/Bitmaps.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace sc {

uint32_t Bitmap::Pack(float r, float g, float b, float a) {
  // Clamping comes before rounding, so 0.5 gives 127.5 and then 128, and 1.2 gives 255 instead of
  // spilling into the next channel.
  auto c = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
}

BitmapLibrary::Entry* BitmapLibrary::Find(const std::string& name) {
  for (auto& e : items_)
    if (e.name == name) return &e;
  return nullptr;
}

void BitmapLibrary::Register(const std::string& name, Bitmap b) {
  if (b.empty() || b.pixels.size() != size_t(b.width) * size_t(b.height)) {
    Log::Warning("picture '{}' not registered: it has no pixels", name);
    return;
  }
  ++version_;
  Entry* e = Find(name);
  // Adding an entry can reallocate items_, so a pointer from an earlier Get must not be held
  // across a registration.
  if (!e) e = &items_.emplace_back(Entry{name, {}, {}});
  e->bitmap = std::move(b);
  // A painter left from an earlier registration would make DropPainted free these pixels.
  e->paint = nullptr;
  e->changedAt = version_;
  e->paintedNothing = false;
}

void BitmapLibrary::RegisterPainter(const std::string& name, std::function<Bitmap()> paint) {
  if (!paint) return;
  ++version_;
  Entry* e = Find(name);
  if (!e) e = &items_.emplace_back(Entry{name, {}, {}});
  // Empty pixels make the entry pending again, so the new painter runs at the next Get or
  // PaintAll.
  e->bitmap = Bitmap();
  e->paint = std::move(paint);
  e->changedAt = version_;
  e->paintedNothing = false;
}

const Bitmap* BitmapLibrary::Get(const std::string& name) const {
  for (auto& e : items_) {
    if (e.name != name) continue;
    if (e.Pending()) {
      Bitmap b = e.paint();
      if (b.empty() || b.pixels.size() != size_t(b.width) * size_t(b.height)) {
        Log::Warning("picture '{}' painted nothing", name);
        // Ends Pending() for this entry: the painter is not run again until the name is registered
        // anew.
        e.paintedNothing = true;
      } else {
        e.bitmap = std::move(b);
      }
    }
    return e.bitmap.empty() ? nullptr : &e.bitmap;
  }
  return nullptr;
}

void BitmapLibrary::PaintAll() const {
  std::vector<const Entry*> pending;
  for (auto& e : items_)
    if (e.Pending()) pending.push_back(&e);
  if (pending.empty()) return;
  // Sized before the threads start, so each painter fills its own slot and no lock is needed.
  std::vector<Bitmap> painted(pending.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < pending.size(); i = next++) painted[i] = pending[i]->paint();
  };
  // hardware_concurrency may return 0, which becomes 1. The calling thread counts as a worker, so
  // 4 workers start 3 threads.
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  workers = std::min(workers, unsigned(pending.size()));
  std::vector<std::thread> pool;
  for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  // Stored here, on the owner's thread, with the same checks as Get.
  for (size_t i = 0; i < pending.size(); ++i) {
    const Entry& e = *pending[i];
    Bitmap& b = painted[i];
    if (b.empty() || b.pixels.size() != size_t(b.width) * size_t(b.height)) {
      Log::Warning("picture '{}' painted nothing", e.name);
      e.paintedNothing = true;
    } else {
      e.bitmap = std::move(b);
    }
  }
}

bool BitmapLibrary::Has(const std::string& name) const {
  for (auto& e : items_)
    if (e.name == name) return true;
  return false;
}

unsigned BitmapLibrary::ChangedAt(const std::string& name) const {
  for (auto& e : items_)
    if (e.name == name) return e.changedAt;
  return 0;
}

void BitmapLibrary::DropPainted() const {
  for (auto& e : items_)
    if (e.paint) e.bitmap = Bitmap();
}

std::vector<std::string> BitmapLibrary::Names() const {
  std::vector<std::string> out;
  for (auto& e : items_) out.push_back(e.name);
  return out;
}

void BitmapLibrary::Clear() {
  items_.clear();
  // The version rises instead of restarting, so later stamps stay above those handed out before.
  ++version_;
}

BitmapLibrary& Sprites() {
  static BitmapLibrary lib;
  return lib;
}

BitmapLibrary& Textures() {
  static BitmapLibrary lib;
  return lib;
}

}  // namespace sc
