/*
 * Keeps the lowest time per level. Reading and recording share one validity test, so a time that
 * would be refused on reading is not stored either. Recording starts from what reading returns and
 * writes only for a lower time or where no usable record exists.
 */
#include "game/core/BestTimes.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace sc {

std::string BestTimes::Key(int level) { return "BestJeepTime" + std::to_string(level); }

bool BestTimes::Valid(float seconds) { return std::isfinite(seconds) && seconds > 0 && seconds <= kLongest; }

std::optional<float> BestTimes::Get(int level) {
  if (level < kFirstLevel || level > kLastLevel) return std::nullopt;
  const std::string key = Key(level);
  if (!Prefs::HasKey(key)) return std::nullopt;
  // A value of another type reads as the default, which is not a valid time.
  const float t = Prefs::GetFloat(key, -1);
  if (!Valid(t)) return std::nullopt;
  return t;
}

BestTimes::Outcome BestTimes::Record(int level, float seconds) {
  Outcome out;
  out.previous = Get(level);
  out.best = out.previous;
  // A refused run still reports the stored record, if there is one.
  if (level < kFirstLevel || level > kLastLevel || !Valid(seconds)) return out;
  out.recorded = true;
  // An equal time leaves the old record in place.
  if (out.previous && *out.previous <= seconds) return out;
  if (!out.previous && Prefs::HasKey(Key(level)))
    Log::Warning("best time of driving level {}: the stored value is not a time; replaced", level);
  Prefs::SetFloat(Key(level), seconds);
  out.newBest = true;
  out.best = seconds;
  return out;
}

std::string BestTimes::Format(float seconds) {
  // NaN, infinity and negative times show as 0:00.0; rounding the first two would give no
  // meaningful number.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // Tenths rounded once, so 59.96 shows as 1:00.0 and never as 0:60.0.
  const long tenths = std::lround(seconds * 10);
  // 83.4 s is 834 tenths: 1 minute and 234 left over, shown as 1:23.4.
  const long minutes = tenths / 600;
  const long rest = tenths % 600;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld.%ld", minutes, rest / 10, rest % 10);
  return buf;
}

}  // namespace sc
