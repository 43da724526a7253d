#include "kits/vehicle/VehicleSteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace sc {

float VehicleSteeringWheel::input() const {
  float m = std::max(maximumSteeringAngle, 1.0f);
  return std::clamp(angle_ / m, -1.0f, 1.0f);
}

// Screen angle of the pointer around the wheel's centre, counter-clockwise degrees.
float VehicleSteeringWheel::PointerAngle(Vec2 p) const {
  Vec2 c(0, 0);
  if (auto* rt = GetComponent<RectTransform>()) c = rt->WorldRect().center();
  return std::atan2(p.y - c.y, p.x - c.x) * math::Rad2Deg;
}

void VehicleSteeringWheel::OnPointerDown(PointerEventData& e) {
  held_ = true;
  lastPointer_ = PointerAngle(e.position);
}

void VehicleSteeringWheel::OnDrag(PointerEventData& e) {
  if (!held_) return;
  float a = PointerAngle(e.position);
  // Screen angles grow counter-clockwise; the wheel's angle grows clockwise.
  angle_ -= math::DeltaAngle(lastPointer_, a);
  float m = std::max(maximumSteeringAngle, 1.0f);
  angle_ = std::clamp(angle_, -m, m);
  lastPointer_ = a;
}

void VehicleSteeringWheel::OnPointerUp(PointerEventData&) { held_ = false; }

void VehicleSteeringWheel::Update() {
  // Real time: the wheel answers the finger even in slow motion.
  if (!held_) angle_ = math::MoveTowards(angle_, 0.0f, returnSpeed * Time::unscaledDeltaTime());
  Input::SetAxis(axisName, input());
  transform().SetLocalRotation(math::AngleAxis(-angle_, math::Forward));
}

void VehicleSteeringWheel::OnDisable() {
  held_ = false;
  angle_ = 0;
  Input::SetAxis(axisName, 0);
}

}  // namespace sc
