#pragma once
// What the built-in pilot needs to know about a tank: how to read its speed and
// where its gun's line of fire runs. Reading only; the pilot drives and aims a
// tank with the same axes and drags as any vehicle and gun.
namespace sc {
class SceneObject;
class Transform;
}  // namespace sc

namespace sc::app::tank {

// True for a vehicle moved straight through its body (the player's tank): its
// body's velocity stays 0 however fast it goes, so its speed is read from its
// track instead.
bool MovedByPosition(const SceneObject& vehicle);

// The tank gun's line of fire: the shoot point its hit ray starts from, along its
// forward axis (the gun-view camera sits on it, so the crosshair marks it). Null
// when `player` has no tank gun.
const Transform* LineOfFire(const SceneObject& player);

}  // namespace sc::app::tank
