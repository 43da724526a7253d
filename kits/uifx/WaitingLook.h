#pragma once
// A button held back for a moment (a result panel's buttons while the coins are
// counted and an ad may show) breathes while it waits: its disabled tint swells
// and fades about once a second, so it reads as "coming" rather than "broken".
// Once it can be tapped it looks like any other button.
#include "engine/core/Component.h"
#include "engine/ui/Ui.h"

namespace sc {

class WaitingLook : public Behaviour {
 public:
  float period = 1.0f;  // real seconds per breath
  float lowAlpha = 0.3f;
  float highAlpha = 0.75f;

  void Start() override;
  void LateUpdate() override;
  bool waiting() const { return waiting_; }

 private:
  Color rest_;
  float phase_ = 0;
  bool waiting_ = false;
  bool started_ = false;
};

}  // namespace sc
