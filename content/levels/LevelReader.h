#pragma once
// The checked reader behind the level loader: walks one JSON object, reads typed
// fields into a struct and writes a problem line (file, JSON path, what is wrong)
// for every missing, mistyped, out-of-range, off-the-map or unknown field.
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"

namespace sc::content {

struct LevelReadContext {
  std::string file;
  std::vector<std::string>* problems;
  void Fail(const std::string& path, const std::string& what) const;
};

// "the value as written" for messages, shortened.
std::string Shown(const nlohmann::json& j);

class ObjectReader {
 public:
  ObjectReader(const nlohmann::json& j, std::string path, const LevelReadContext& ctx);
  ~ObjectReader();  // reports the keys nobody read as unknown
  ObjectReader(const ObjectReader&) = delete;
  ObjectReader& operator=(const ObjectReader&) = delete;

  bool valid() const { return j_ != nullptr; }
  const std::string& path() const { return path_; }
  const LevelReadContext& context() const { return ctx_; }

  // Each leaves `out` at its default when the key is absent and not required.
  void Number(const char* key, float& out, float lo, float hi, bool required = false);
  void Int(const char* key, int& out, int lo, int hi, bool required = false);
  void Bool(const char* key, bool& out, bool required = false);
  void Choice(const char* key, std::string& out, std::initializer_list<const char*> allowed, bool required = false);
  // [x, y, z] in metres; x and z must lie on the map.
  void Position(const char* key, Vec3& out, bool required = false);
  // A point with a heading: {"position": [x, y, z], "yaw": degrees}.
  void Place(const char* key, Placement& out, bool required = false);
  // An array; `read` gets each element and its path.
  template <class T>
  void List(const char* key, std::vector<T>& out, size_t minCount, bool required,
            const std::function<void(const nlohmann::json&, const std::string&, T&)>& read) {
    const nlohmann::json* v = Field(key, required);
    if (!v) return;
    if (!v->is_array()) return ctx_.Fail(At(key), "expected an array, found " + Shown(*v));
    if (v->size() < minCount)
      ctx_.Fail(At(key), "expected at least " + std::to_string(minCount) + (minCount == 1 ? " entry" : " entries") +
                             ", found " + std::to_string(v->size()));
    out.clear();
    for (size_t i = 0; i < v->size(); ++i) {
      out.emplace_back();
      read((*v)[i], At(key) + "/" + std::to_string(i), out.back());
    }
  }
  // A nested object: `read` gets a reader on it.
  void Object(const char* key, bool required, const std::function<void(ObjectReader&)>& read);

  // The raw value (nullptr when absent), marked as read.
  const nlohmann::json* Field(const char* key, bool required);
  std::string At(const char* key) const { return path_ + "/" + key; }

 private:
  const nlohmann::json* j_ = nullptr;
  std::string path_;
  const LevelReadContext& ctx_;
  std::set<std::string> seen_;
};

// A position value on its own (array elements): checks as ObjectReader::Position.
void ReadPosition(const nlohmann::json& v, const std::string& path, const LevelReadContext& ctx, Vec3& out);

}  // namespace sc::content
