/*
 * Turns the pilot's decisions into input: touches become pointer events at a control's centre,
 * while steering, aiming and fire go through Input. A held finger stays in fingers_ with the id
 * and position of its press, so that Lift or LetGo can send the matching release later. driving_
 * and firing_ remember what was last set, which tells LetGo what to undo.
 */
#include "app/AutopilotHands.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace sc::app {
namespace {
bool CentreOf(SceneObject* control, Vec2& centre) {
  if (!control || !control->activeInHierarchy()) return false;
  auto* rect = control->GetComponent<RectTransform>();
  if (!rect) return false;
  centre = rect->WorldRect().center();
  return true;
}
}  // namespace

bool AutopilotHands::Reachable(SceneObject* control) {
  Vec2 c;
  if (!CentreOf(control, c)) return false;
  auto* s = control->GetComponent<Selectable>();
  return !s || (s->isActiveAndEnabled() && s->IsInteractable());
}

int AutopilotHands::FreePointerId() const {
  // The lowest id not held: with 200 and 202 down, this gives 201.
  for (int id = kFirstPointerId;; ++id)
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.pointerId == id; })) return id;
}

bool AutopilotHands::Tap(SceneObject* control) {
  Vec2 c;
  if (!CentreOf(control, c)) return false;
  // Down and up happen within this call, so the finger is never stored and its id is free again
  // afterwards.
  int id = FreePointerId();
  EventSystem::PointerDown(id, c);
  EventSystem::PointerUp(id, c);
  return true;
}

bool AutopilotHands::holding(SceneObject* control) const {
  // A Ref clears itself when its object goes, so without the null test a null control would match
  // such a finger.
  return std::any_of(fingers_.begin(), fingers_.end(),
                     [control](const Finger& f) { return control && f.control == control; });
}

bool AutopilotHands::Hold(SceneObject* control) {
  if (holding(control)) return true;
  Vec2 c;
  if (!CentreOf(control, c)) return false;
  int id = FreePointerId();
  fingers_.push_back({control, id, c});
  EventSystem::PointerDown(id, c);
  return true;
}

void AutopilotHands::Lift(SceneObject* control) {
  for (auto it = fingers_.begin(); it != fingers_.end(); ++it) {
    if (it->control != control) continue;
    // Copied first, since erase invalidates the iterator and the release still needs the id and
    // position.
    Finger f = *it;
    fingers_.erase(it);
    EventSystem::PointerUp(f.pointerId, f.position);
    return;
  }
}

void AutopilotHands::Drive(float steer, float throttle) {
  Input::SetAxis("Horizontal", steer);
  Input::SetAxis("Vertical", throttle);
  driving_ = steer != 0 || throttle != 0;
}

void AutopilotHands::Aim(float dx, float dy) {
  Input::AddAxisDelta("Mouse X", dx);
  Input::AddAxisDelta("Mouse Y", dy);
}

void AutopilotHands::SetFire(bool down) {
  if (down == firing_) return;
  Input::SetButton("Fire1", down);
  firing_ = down;
}

void AutopilotHands::LetGo() {
  // A finger whose control has gone still lifts where it went down.
  auto fingers = std::move(fingers_);
  // A moved-from vector has unspecified contents; clearing makes it surely empty.
  fingers_.clear();
  for (auto& f : fingers) EventSystem::PointerUp(f.pointerId, f.position);
  if (driving_) Drive(0, 0);
  SetFire(false);
}

}  // namespace sc::app
