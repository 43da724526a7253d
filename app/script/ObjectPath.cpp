/*
 * Turns the text a script gives for an object into that one object, or into a phrase saying what
 * was found instead. Text without a slash is searched by name; text with a slash is walked level
 * by level from the scene roots, keeping all matches so far, since siblings may share a name. Both
 * ways drop objects that are not alive and set the object only when a single match remains;
 * otherwise the phrase is built from the candidates.
 */
#include "app/script/ObjectPath.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace sc::app {
namespace {

// Lists stay readable on one line: the first few, then a count.
constexpr size_t kListed = 8;

// Empty parts are kept: "A/" gives "A" and "", so a stray slash has to match an object with an
// empty name. The result holds at least one part, which is why ByPath may read parts[0].
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

// With ten items this writes the first eight and then " and 2 more".
template <class T, class F>
std::string List(const std::vector<T>& items, F&& describe) {
  std::string out;
  for (size_t i = 0; i < items.size() && i < kListed; ++i) {
    if (i) out += ", ";
    out += describe(items[i]);
  }
  if (items.size() > kListed) out += fmt::format(" and {} more", items.size() - kListed);
  return out;
}

std::vector<SceneObject*> Children(const SceneObject& o) {
  std::vector<SceneObject*> out;
  for (auto* t : o.transform().children())
    if (t->object().IsAlive()) out.push_back(&t->object());
  return out;
}

std::string Names(const std::vector<SceneObject*>& objects) {
  if (objects.empty()) return "nothing";
  return List(objects, [](SceneObject* o) { return o->name(); });
}

std::string Paths(const std::vector<SceneObject*>& objects) {
  return List(objects, [](SceneObject* o) { return o->Path(); });
}

ObjectLookup ByName(const std::string& name) {
  std::vector<SceneObject*> hits;
  std::vector<Scene*> scenes = Engine::LiveScenes();
  for (Scene* s : scenes)
    for (auto* o : s->FindAllByName(name, true))
      if (o->IsAlive()) hits.push_back(o);
  ObjectLookup r;
  if (hits.size() == 1) {
    r.object = hits[0];
  } else if (hits.empty()) {
    r.found = fmt::format("no object named '{}' in the live scenes ({})", name,
                          List(scenes, [](Scene* s) { return "'" + s->name() + "'"; }));
  } else {
    r.found = fmt::format("{} objects named '{}': {}", hits.size(), name, Paths(hits));
  }
  return r;
}

ObjectLookup ByPath(const std::string& path) {
  std::vector<std::string> parts = Split(path);
  std::vector<SceneObject*> roots;
  for (Scene* s : Engine::LiveScenes())
    for (auto* r : s->Roots())
      if (r->IsAlive()) roots.push_back(r);

  std::vector<SceneObject*> level;
  for (auto* r : roots)
    if (r->name() == parts[0]) level.push_back(r);
  ObjectLookup out;
  if (level.empty()) {
    out.found = fmt::format("no root object '{}' (roots: {})", parts[0], Names(roots));
    return out;
  }
  // With two roots named Canvas, "Canvas/A" starts from both and collects the A children of
  // either. That is ambiguous only if more than one A is left at the end.
  for (size_t i = 1; i < parts.size(); ++i) {
    std::vector<SceneObject*> next;
    for (auto* o : level)
      for (auto* ch : Children(*o))
        if (ch->name() == parts[i]) next.push_back(ch);
    if (next.empty()) {
      // Say where the path stopped matching and what is there instead.
      std::vector<SceneObject*> there;
      for (auto* o : level)
        for (auto* ch : Children(*o)) there.push_back(ch);
      // level[0] exists here: an empty level has returned before the loop or on an earlier pass.
      out.found = fmt::format("nothing at '{}'; '{}' has {}", path, level[0]->Path(), Names(there));
      return out;
    }
    level = std::move(next);
  }
  if (level.size() == 1)
    out.object = level[0];
  else
    out.found = fmt::format("{} objects at '{}': {}", level.size(), path, Paths(level));
  return out;
}

}  // namespace

ObjectLookup ObjectPath::Resolve(const std::string& path) {
  if (path.find('/') == std::string::npos) return ByName(path);
  return ByPath(path);
}

}  // namespace sc::app
