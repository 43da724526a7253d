#include "game/missions/driving/PositioningCheckPoint.h"

#include <string>

#include "engine/physics/Physics.h"

namespace sc {

void PositioningCheckPoint::OnTriggerEnter(Collider& other) {
  SceneObject& car = other.object();
  bool player = car.CompareTag("Player");
  if (!player && !car.CompareTag("AiRacer")) return;
  // The board is full once four have arrived (more colliders can still report in
  // the step that switched it off).
  if (posIndex >= 3) return;
  const SceneObject* vehicle = other.attachedRigidbody() ? &other.attachedRigidbody()->object() : &car;
  if (!arrived_.insert(vehicle).second) return;
  posIndex += 1;
  posAcheived[static_cast<size_t>(posIndex)] = &car;
  static const char* const kPlaces[] = {"First : ", "Second : ", "Third : ", "Fourth : "};
  Ref<Text>* lines[] = {&pos1, &pos2, &pos3, &pos4};
  if (Text* line = *lines[posIndex]) line->SetText(kPlaces[posIndex] + car.name());
  if (posIndex == 3) object().SetActive(false);
  if (player && currentPlayerPos) currentPlayerPos->SetText(std::to_string(posIndex + 1) + " out of 4");
}

}  // namespace sc
