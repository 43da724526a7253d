/*
 * Reads typed values out of a JSON object and reports each fault with its file and path while
 * reading goes on. Each typed read goes through Field, which notes the key as seen, and writes its
 * output only once the value has passed, so the caller's defaults survive absent and refused
 * fields. Nested objects get a reader of their own with a longer path. When a reader is destroyed,
 * the keys nobody asked for are reported as unknown.
 */
#include "content/levels/LevelReader.h"

#include <fmt/format.h>

#include <cmath>

#include "content/world/GameplayWorld.h"

namespace sc::content {

using nlohmann::json;

namespace {
constexpr float kMapHalf = kMapSize / 2;
constexpr float kLowest = -20;   // metres: below this a position is under the map
constexpr float kHighest = 500;  // metres: flight paths stay below this

// Drops trailing zeros, so a range reads "1 to 60" in a message.
std::string Num(float v) { return fmt::format("{:g}", v); }
}  // namespace

void LevelReadContext::Fail(const std::string& path, const std::string& what) const {
  problems->push_back(file + ": " + (path.empty() ? "/" : path) + ": " + what);
}

// Keeps a quoted value to 40 characters, 37 and the dots. Strings keep their quotes, which tells
// "10" from 10.
std::string Shown(const json& j) {
  if (j.is_object()) return "an object";
  std::string s = j.dump();
  if (j.is_array() && s.size() > 40) return "an array";
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

// Keeps a pointer to the JSON, not a copy, so `j` must outlive the reader.
ObjectReader::ObjectReader(const json& j, std::string path, const LevelReadContext& ctx)
    : path_(std::move(path)), ctx_(ctx) {
  if (j.is_object())
    j_ = &j;
  else
    ctx_.Fail(path_, "expected an object, found " + Shown(j));
}

ObjectReader::~ObjectReader() {
  if (!j_) return;
  // Only building a message can throw (out of memory); a destructor must not, and
  // the file is then refused by the problems already reported or the next ones.
  try {
    // This catches misspelt optional keys, which would otherwise quietly leave the default. It
    // also means a field that is read only under some condition is reported as unknown when that
    // condition fails.
    for (auto it = j_->begin(); it != j_->end(); ++it)
      if (!seen_.count(it.key())) ctx_.Fail(At(it.key().c_str()), "unknown key \"" + it.key() + "\"");
  } catch (...) {
  }
}

// The key is marked before the lookup and before any type check, so a bad value is not reported
// again as unknown. A JSON null counts as present and then fails the type check.
const json* ObjectReader::Field(const char* key, bool required) {
  seen_.insert(key);
  if (!j_) return nullptr;
  auto it = j_->find(key);
  if (it == j_->end()) {
    if (required) ctx_.Fail(path_, std::string("missing required field \"") + key + "\"");
    return nullptr;
  }
  return &*it;
}

void ObjectReader::Number(const char* key, float& out, float lo, float hi, bool required) {
  const json* v = Field(key, required);
  if (!v) return;
  if (!v->is_number()) return ctx_.Fail(At(key), "expected a number, found " + Shown(*v));
  // Compared as a double, so a value such as 1e300 is refused before it is narrowed to float.
  double d = v->get<double>();
  if (!(d >= lo && d <= hi))
    return ctx_.Fail(At(key), fmt::format("{:g} is out of range ({} to {})", d, Num(lo), Num(hi)));
  out = static_cast<float>(d);
}

void ObjectReader::Int(const char* key, int& out, int lo, int hi, bool required) {
  const json* v = Field(key, required);
  if (!v) return;
  // A number written with a fraction, even 5.0, is not an integer to the JSON library and is
  // refused.
  if (!v->is_number_integer()) return ctx_.Fail(At(key), "expected a whole number, found " + Shown(*v));
  // Wider than int, so 3000000000 is compared with the limits before it is narrowed.
  long long d = v->get<long long>();
  if (d < lo || d > hi) return ctx_.Fail(At(key), fmt::format("{} is out of range ({} to {})", d, lo, hi));
  out = static_cast<int>(d);
}

void ObjectReader::Bool(const char* key, bool& out, bool required) {
  const json* v = Field(key, required);
  if (!v) return;
  if (!v->is_boolean()) return ctx_.Fail(At(key), "expected true or false, found " + Shown(*v));
  out = v->get<bool>();
}

void ObjectReader::Choice(const char* key, std::string& out, std::initializer_list<const char*> allowed,
                          bool required) {
  const json* v = Field(key, required);
  if (!v) return;
  // Built up front because both messages below use it. Matching is exact, including case.
  std::string list;
  for (const char* a : allowed) list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
  if (!v->is_string()) return ctx_.Fail(At(key), "expected one of " + list + ", found " + Shown(*v));
  std::string s = v->get<std::string>();
  for (const char* a : allowed)
    if (s == a) {
      out = s;
      return;
    }
  ctx_.Fail(At(key), "expected one of " + list + ", found " + Shown(*v));
}

// Stands outside the class so that list elements, which have a path but no key, can use it too.
void ReadPosition(const json& v, const std::string& path, const LevelReadContext& ctx, Vec3& out) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    return ctx.Fail(path, "expected a position [x, y, z] in metres, found " + Shown(v));
  Vec3 p{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  if (!(std::abs(p.x) <= kMapHalf && std::abs(p.z) <= kMapHalf))
    return ctx.Fail(path, fmt::format("position ({:g}, {:g}) is off the map (x and z from {} to {})", p.x, p.z,
                                      Num(-kMapHalf), Num(kMapHalf)));
  if (!(p.y >= kLowest && p.y <= kHighest))
    return ctx.Fail(path, fmt::format("height {:g} is out of range ({} to {})", p.y, Num(kLowest), Num(kHighest)));
  // Assigned whole after all checks, so a refused position leaves no half-written point.
  out = p;
}

void ObjectReader::Position(const char* key, Vec3& out, bool required) {
  if (const json* v = Field(key, required)) ReadPosition(*v, At(key), ctx_, out);
}

// An optional placement may be absent, but once present it must have a position; yaw stays
// optional.
void ObjectReader::Place(const char* key, Placement& out, bool required) {
  Object(key, required, [&out](ObjectReader& r) {
    r.Position("position", out.position, true);
    r.Number("yaw", out.yaw, -360, 360);
  });
}

// The inner reader ends with this call, so its unknown keys are reported before the caller reads
// its next field. A value that is not an object is reported by the constructor, and `read` is
// skipped.
void ObjectReader::Object(const char* key, bool required, const std::function<void(ObjectReader&)>& read) {
  const json* v = Field(key, required);
  if (!v) return;
  ObjectReader inner(*v, At(key), ctx_);
  if (inner.valid()) read(inner);
}

}  // namespace sc::content
