#pragma once
// The moving parts and effects of the combat levels as templates: enemy shells,
// the ground enemy's shot, the anti-aircraft tracer, the tank gun's final shell,
// the burning wreck of an enemy and the mine. Levels name them in the template
// fields of the combat components (EnemyTankBehaviour::bullet, ObjectPool::
// objectToPool, EnemyHealth::destroyedTank...). The builders are public so a level
// can register its own variant (a harder shell, a slower tracer).
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace sc::content::combat {

namespace templates {
// Kinematic shell tagged "TankProjectile" that damages the player on contact and
// goes after 4 s (EnemyTankBehaviour::bullet, AircraftFire::bullets).
inline constexpr const char* EnemyShell = "Combat.EnemyShell";
// The ground enemy's visible shot; its ray does the damage (EnemyAiTutorial::projectile).
inline constexpr const char* InfantryShot = "Combat.InfantryShot";
// A pooled anti-aircraft tracer (ObjectPool::objectToPool); the gun's ray does the damage.
inline constexpr const char* Tracer = "Combat.Tracer";
// The tank gun's final shell, which bursts on what it strikes (EnemyDestroyer).
inline constexpr const char* FinalShell = "Combat.FinalShell";
// A destroyed tank burning for the 2.5 s it stands (EnemyHealth::destroyedTank).
inline constexpr const char* BurningWreck = "Combat.BurningWreck";
// Impact of an enemy's attack ray on the player (EnemyAiTutorial and
// EnemyTankBehaviour::explosionParticle): sparks and a small blast.
inline constexpr const char* HitSparks = "Combat.HitSparks";
// A mine on a route (MineController with its trigger and explosion).
inline constexpr const char* Mine = "Combat.Mine";
}  // namespace templates

// `damage`: hit points the player loses; `speed`: metres per frame; `impact`: the
// template of the effect it leaves where it strikes (the explosion when null).
SceneObject* BuildEnemyShell(Scene& s, float damage = 10, float speed = 1.5f, const Template* impact = nullptr);
SceneObject* BuildInfantryShot(Scene& s);
SceneObject* BuildTracer(Scene& s, float speed = 8);
SceneObject* BuildFinalShell(Scene& s, float speed = 3);
SceneObject* BuildBurningWreck(Scene& s);
SceneObject* BuildHitSparks(Scene& s);
SceneObject* BuildMine(Scene& s);

void RegisterCombatTemplates();

}  // namespace sc::content::combat
