#pragma once
// An objective message placed in a level: when its object is first enabled the
// in-game objective panel types `messageText` and stays up `messageDuration`
// seconds; the object goes 2 s after that.
#include <string>

#include "engine/core/Component.h"

namespace sc {

class ShowObjective : public Behaviour {
 public:
  std::string messageText;
  int messageDuration = 0;  // seconds

  void Start() override;
};

}  // namespace sc
