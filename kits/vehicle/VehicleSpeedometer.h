#pragma once
// The driving HUD's speed read-out: the active player vehicle's speed in whole
// km/h ("57 km/h"), blank while there is no player vehicle.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class VehicleSpeedometer : public Behaviour {
 public:
  Ref<Text> text;

  void LateUpdate() override;
  static std::string Format(float kmh);

 private:
  int shown_ = -1;  // the speed on the text now; -1 none
};

}  // namespace sc
