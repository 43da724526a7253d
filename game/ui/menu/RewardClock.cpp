/*
 * Supplies the current time and converts between instants counted in ticks and calendar text. Now
 * asks the replaceable source, or the device when none is set, and yields a UTC instant with the
 * local offset. FormatRoundTrip adds the offset and splits the result into date and time fields;
 * ParseRoundTrip checks the fields, and FromLocal takes the offset off again. The two date helpers
 * are inverses on one day count, so a change to one needs the matching change in the other.
 */
#include "game/ui/menu/RewardClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace sc {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (civil-from-days inverse).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years run from March here, which puts the leap day at the end of the year; January and
  // February count with the year before.
  y -= m <= 2;
  // Rounds down for negative years as well, where plain division would round toward zero, so yoe
  // stays within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days since 1 March. For 1 January the month term is 1 + 9 = 10, and (153 * 10 + 2) / 5 + 1 - 1
  // = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970.
  return era * 146097 + doe - 719468 + 719162;
}

void CivilFromDays(int64_t days, int64_t& y, int& m, int& d) {
  const int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes off the leap days passed so far in the era before dividing by 365, which gives a year
  // within 0..399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March = 0, so 0..9 are March to December, while 10 and 11 are January
  // and February, which belong to the next calendar year; the next line adds that 1.
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `n` digits at `pos`; false on anything else.
bool Digits(std::string_view s, size_t pos, size_t n, int64_t& out) {
  // The length is tested first, so the loop stays inside the text. After a false return `out` may
  // hold part of a number and must not be used.
  if (pos + n > s.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

bool Expect(std::string_view s, size_t pos, char c) { return pos < s.size() && s[pos] == c; }

// Ticks between 0001-01-01 and the Unix epoch.
constexpr int64_t kUnixEpochTicks = 719162LL * TimeSpan::kTicksPerDay;

// Built on first use and returned by reference, so SetSource and Now work on the same object.
std::function<DateTime()>& Source() {
  static std::function<DateTime()> source;
  return source;
}

DateTime DeviceNow() {
  using namespace std::chrono;
  const auto since = system_clock::now().time_since_epoch();
  // Ticks and seconds come from one clock reading, so the offset belongs to the same moment as the
  // instant.
  const int64_t ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
  std::time_t secs = static_cast<std::time_t>(duration_cast<seconds>(since).count());
  std::tm local{};
  localtime_r(&secs, &local);
  // tm_gmtoff counts seconds east of UTC: +01:00 arrives as 3600 and is kept as 60.
  return {kUnixEpochTicks + ticks, int(local.tm_gmtoff / 60)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
  // Beyond about ±29,000 years of ticks the 64-bit count would overflow.
  const double t = s * double(kTicksPerSecond);
  // The negated test also catches NaN, which fails every comparison and so ends at the positive
  // limit.
  if (!(std::fabs(t) < 9.0e18)) return {t < 0 ? -9'000'000'000'000'000'000LL : 9'000'000'000'000'000'000LL};
  return {int64_t(std::llround(t))};
}

int TimeSpan::WholeHours() const {
  const int64_t h = ticks / kTicksPerHour;
  return int(std::clamp<int64_t>(h, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TimeSpan RewardClock::DebugOffset(int64_t storedHours) {
  if (storedHours < -kMaxDebugHours || storedHours > kMaxDebugHours) return {};
  return TimeSpan::FromHours(storedHours);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second, int64_t fraction,
                             int offsetMinutes) {
  const int64_t local = DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                        minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond + fraction;
  // The offset is subtracted to reach UTC: 14:05 at +01:00 is kept as 13:05.
  return {local - offsetMinutes * TimeSpan::kTicksPerMinute, offsetMinutes};
}

DateTime RewardClock::Now() { return Source() ? Source()() : DeviceNow(); }

void RewardClock::SetSource(std::function<DateTime()> source) { Source() = std::move(source); }

std::string RewardClock::FormatRoundTrip(const DateTime& t) {
  int64_t local = t.utcTicks + t.offsetMinutes * TimeSpan::kTicksPerMinute;
  if (local < 0) local = 0;  // before year 1: only MinValue with a negative offset gets here
  const int64_t days = local / TimeSpan::kTicksPerDay;
  int64_t rest = local % TimeSpan::kTicksPerDay;
  int64_t y = 0;
  int m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  const int64_t hour = rest / TimeSpan::kTicksPerHour;
  rest %= TimeSpan::kTicksPerHour;
  const int64_t minute = rest / TimeSpan::kTicksPerMinute;
  rest %= TimeSpan::kTicksPerMinute;
  const int64_t second = rest / TimeSpan::kTicksPerSecond;
  const int64_t fraction = rest % TimeSpan::kTicksPerSecond;
  // The sign is printed on its own, so -330 minutes reads -05:30 and not as two negative parts.
  const int off = std::abs(t.offsetMinutes);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", y, m, d, hour, minute, second, fraction,
                     t.offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
}

std::optional<DateTime> RewardClock::ParseRoundTrip(std::string_view s) {
  // yyyy-MM-ddTHH:mm:ss.fffffff then +hh:mm, -hh:mm or Z
  int64_t y, mo, d, h, mi, sec, frac;
  if (!Digits(s, 0, 4, y) || !Expect(s, 4, '-') || !Digits(s, 5, 2, mo) || !Expect(s, 7, '-') || !Digits(s, 8, 2, d) ||
      !Expect(s, 10, 'T') || !Digits(s, 11, 2, h) || !Expect(s, 13, ':') || !Digits(s, 14, 2, mi) ||
      !Expect(s, 16, ':') || !Digits(s, 17, 2, sec) || !Expect(s, 19, '.') || !Digits(s, 20, 7, frac))
    return std::nullopt;
  // The month is tested before DaysInMonth uses it as an index, so the order matters. 2023-02-29
  // is refused here, 2024-02-29 passes.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(int(y), int(mo)) || h > 23 || mi > 59 || sec > 59)
    return std::nullopt;
  int offset = 0;
  // Date and time take 27 characters, so "Z" makes 28 and "+01:00" makes 33; the exact lengths
  // refuse trailing text.
  if (s.size() == 28 && s[27] == 'Z') {
    offset = 0;
  } else {
    int64_t oh, om;
    if (s.size() != 33 || (s[27] != '+' && s[27] != '-') || !Digits(s, 28, 2, oh) || !Expect(s, 30, ':') ||
        !Digits(s, 31, 2, om) || oh > 14 || om > 59)
      return std::nullopt;
    // The sign covers hours and minutes together: -05:30 gives -(5 * 60 + 30) = -330.
    offset = int(oh * 60 + om) * (s[27] == '-' ? -1 : 1);
  }
  return DateTime::FromLocal(int(y), int(mo), int(d), int(h), int(mi), int(sec), frac, offset);
}

}  // namespace sc
