#include "kits/vehicle/VehicleSpeedometer.h"

#include <algorithm>
#include <cmath>

#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {
// Whole km/h either way of travel; a broken reading shows 0.
int Whole(float kmh) {
  const float v = std::isfinite(kmh) ? std::fabs(kmh) : 0.0f;
  return static_cast<int>(std::lround(std::min(v, 999.0f)));
}
}  // namespace

std::string VehicleSpeedometer::Format(float kmh) { return std::to_string(Whole(kmh)) + " km/h"; }

void VehicleSpeedometer::LateUpdate() {
  if (!text) return;
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  const int now = car ? Whole(car->forwardSpeed()) : -1;
  if (now == shown_) return;  // the text is only rebuilt when the number changes
  shown_ = now;
  text->SetText(car ? Format(car->forwardSpeed()) : "");
}

}  // namespace sc
