#pragma once
// The best time of each driving-mode level (deliveries and races), kept in the
// preference store as a float of seconds under "BestJeepTime" + the level number
// ("BestJeepTime3"). A stored value that cannot be a time (not a number, zero or
// less, over an hour, stored with another type) is treated as no record, so the
// next finish replaces it; it is never shown.
#include <optional>
#include <string>

namespace sc {

class BestTimes {
 public:
  static constexpr int kFirstLevel = 1;
  static constexpr int kLastLevel = 10;
  static constexpr float kLongest = 3600;  // seconds; anything longer is damage

  struct Outcome {
    bool recorded = false;          // a valid time for a valid level
    bool newBest = false;           // it beat the stored record, or there was none
    std::optional<float> previous;  // the record before this run, when valid
    std::optional<float> best;      // the record after this run
  };

  static std::string Key(int level);
  // The stored record of `level`, or nothing (none, damaged, level out of range).
  static std::optional<float> Get(int level);
  // A finished run of `seconds`: stored when it beats the record.
  static Outcome Record(int level, float seconds);
  // "1:23.4": minutes, seconds and tenths.
  static std::string Format(float seconds);
  static bool Valid(float seconds);
};

}  // namespace sc
