#pragma once
// A ground enemy on the navmesh: it roams to random points near itself until the
// player comes within sightRange, then stands, faces the player and fires every
// timeBetweenAttacks seconds for the rest of its life (there is no way back).
// While it roams the tank-track scroll object of the gameplay scene is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace sc {

struct Template;

class EnemyAiTutorial : public Behaviour {
 public:
  Ref<NavMeshAgent> agent;  // on the same object, fetched on creation
  Ref<Rigidbody> rb;        // on the same object, fetched on creation
  Ref<SceneObject> player;  // GameManager's player, taken at the first frame
  int whatIsGround = Layers::Mask(Layers::Ground);
  int whatIsPlayer = Layers::Mask(Layers::Player);
  float health = 100;           // hit points of TakeDamage(int)
  Ref<SceneObject> shootPoint;  // muzzle: origin and forward of the attack ray
  Vec3 walkPoint{0, 0, 0};
  bool walkPointSet = false;
  float walkPointRange = 10;             // half-width of the roaming square, metres
  float timeBetweenAttacks = 8;          // seconds; drawn from 7..10 at the first frame
  bool alreadyAttacked = false;          // reloading
  const Template* projectile = nullptr;  // the visible shot
  float sightRange = 30;                 // detection radius, metres
  RaycastHit hit;
  float rayDistance = 100;
  const Template* explosionParticle = nullptr;  // impact effect of the attack ray
  float damageAmount = 10;                      // damage of the attack ray
  bool playerDetected = false;                  // set once, never cleared

  void Awake() override;
  void Start() override;
  void Update() override;

  // The attack ray from shootPoint, called with "Player".
  void Fire(const std::string& enemyTag);
  // True while a collider of the player (by its topmost ancestor's tag) is within
  // sightRange; sets playerDetected.
  bool DetectEnemy();
  // Its own damage path, free for scene wiring: at 0 or less the object goes 0.5 s later.
  void TakeDamage(int damage);

 private:
  void ChasePlayer();
  void Patroling();
  void SearchWalkPoint();
  void AttackPlayer();
  void ResetAttack() { alreadyAttacked = false; }
  void DestroyEnemy();
  std::vector<Collider*> seen_;  // DetectEnemy's query, kept from frame to frame
};

}  // namespace sc
