#pragma once
// Gives a car controller its engine note: a looped source on a child "Engine"
// object, in the effects group, that the controller pitches with the revs.
#include <string>

#include "engine/core/Scene.h"

namespace sc {
class CarController;
namespace content {

// `clip` is one of the sound bank's engine loops ("JeepMoving", "TruckMoving",
// "TankMoving"), recorded near the top of the band, so idle plays it slowed down.
void AddEngineSound(Scene& s, CarController& car, const std::string& clip);

}  // namespace content
}  // namespace sc
