#pragma once
// Moves its object along navmesh paths, on the surface, each frame (scaled time).
// The object's position is the agent's feet plus baseOffset.
#include "engine/core/Component.h"
#include "engine/nav/NavMeshTypes.h"

namespace sc {

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;          // metres per second
  float angularSpeed = 120;    // degrees per second of turning towards the way ahead
  float acceleration = 8;      // metres per second squared
  float stoppingDistance = 0;  // stops this far from the destination
  bool autoBraking = true;     // slows down to stop at the destination
  float baseOffset = 0;        // object origin above the surface
  float radius = 0.5f;
  float height = 2;
  int areaMask = NavAreas::AllAreas;
  bool isStopped = false;  // holds still, keeping its path
  bool updatePosition = true;
  bool updateRotation = true;

  // Plans a path to the nearest reachable point of `target`; false when there is
  // no mesh near either end (the agent then keeps still).
  bool SetDestination(const Vec3& target);
  void ResetPath();
  // Jumps to the nearest mesh point, forgetting the path.
  bool Warp(const Vec3& position);

  Vec3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  NavMeshPathStatus pathStatus() const { return path_.status; }
  const NavMeshPath& path() const { return path_; }
  float remainingDistance() const;
  Vec3 velocity() const { return velocity_; }
  Vec3 steeringTarget() const;
  Vec3 nextPosition() const { return position_; }
  bool isOnNavMesh() const { return onMesh_; }

  void OnEnable() override;
  void Update() override;

 private:
  bool Place(const Vec3& p);
  Vec3 position_{0, 0, 0};  // on the surface
  Vec3 velocity_{0, 0, 0};
  Vec3 destination_{0, 0, 0};
  NavMeshPath path_;
  NavMeshPath sparePath_;  // SetDestination's query buffer
  size_t corner_ = 0;
  bool hasPath_ = false;
  bool onMesh_ = false;
  unsigned int poly_ = 0;  // polygon under the agent
  float stuckTime_ = 0;
  Vec3 lastWritten_{0, 0, 0};  // where this agent last put its object
};

}  // namespace sc
