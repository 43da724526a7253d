#pragma once
// The touch area over the showroom: while a finger is on it (turning the camera),
// the browse and buy buttons step aside so the tank can be seen whole.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class VehicleSelectZoom : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<Ref<SceneObject>> vehicelSelectButtons;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace sc
