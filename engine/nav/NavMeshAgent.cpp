/*
 * Steers an object over the navmesh one frame at a time: a destination becomes a list of corners,
 * and each update turns the next corner into a velocity, slides the surface point along the mesh
 * and writes the result to the transform. Place ties the agent to a polygon, which the later steps
 * rely on. A transform that has strayed from lastWritten_ was moved by something else, so the
 * agent is placed again before it goes on.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavInternal.h"

namespace sc {

// poly_ is a plain unsigned int, so a Detour build with 64-bit references would have them cut
// short.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "NavMeshAgent keeps a 32-bit polygon reference");

namespace {
// Corners closer than this count as reached.
constexpr float kCornerReach = 0.1f;
// Least arrival distance: with a stoppingDistance of 0 the agent still finishes instead of chasing
// the exact point.
constexpr float kArrive = 0.05f;

NavMeshWorld* WorldOf(const Component& c) {
  NavMeshWorld* w = c.scene().FindSystem<NavMeshWorld>();
  return w && w->ready() ? w : nullptr;
}

Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }
}  // namespace

// Clearing onMesh_ makes the next Update or SetDestination look the polygon up again.
void NavMeshAgent::OnEnable() {
  onMesh_ = false;
  velocity_ = Vec3(0);
}

// Snaps the agent to the mesh point nearest p, a point on the surface without baseOffset. onMesh_
// drops first, so a failure leaves the agent off the mesh; poly_ and position_ change only on
// success.
bool NavMeshAgent::Place(const Vec3& p) {
  NavMeshWorld* w = WorldOf(*this);
  onMesh_ = false;
  if (!w || !std::isfinite(p.x + p.y + p.z)) return false;
  dtQueryFilter filter = nav::MakeFilter(areaMask);
  // Half sizes of the search box: radius 0.5 and height 2 give 2 m sideways and 4 m up and down.
  const float ext[3] = {std::max(radius * 4, 2.0f), std::max(height * 2, 2.0f), std::max(radius * 4, 2.0f)};
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour reports success with a zero reference when the box holds no polygon, so both are
  // tested.
  if (dtStatusFailed(w->impl().query->findNearestPoly(&p.x, ext, &filter, &ref, nearest)) || !ref) return false;
  poly_ = ref;
  position_ = Vec3(nearest[0], nearest[1], nearest[2]);
  onMesh_ = true;
  return true;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  NavMeshWorld* w = WorldOf(*this);
  if (!w) return false;
  Vec3 here = transform().position() - Vec3(0, baseOffset, 0);
  if ((!onMesh_ || glm::length(transform().position() - lastWritten_) > 1e-3f) && !Place(here)) return false;
  // The new path is found in the spare one and the two trade places, so that
  // steering again and again reuses their memory.
  if (!w->CalculatePath(position_, target, areaMask, sparePath_)) return false;
  std::swap(path_, sparePath_);
  // A successful search has at least one corner. On a partial path this is the reachable end, not
  // `target`.
  destination_ = path_.corners.back();
  // Corner 0 is the start itself, so steering begins at corner 1.
  corner_ = path_.corners.size() > 1 ? 1 : 0;
  hasPath_ = glm::length(destination_ - position_) > std::max(stoppingDistance, kArrive);
  stuckTime_ = 0;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  path_.ClearCorners();
  corner_ = 0;
}

bool NavMeshAgent::Warp(const Vec3& position) {
  ResetPath();
  velocity_ = Vec3(0);
  if (!Place(position)) return false;
  transform().SetPosition(position_ + Vec3(0, baseOffset, 0));
  lastWritten_ = transform().position();
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_ || path_.corners.empty()) return 0;
  float d = glm::length(path_.corners[std::min(corner_, path_.corners.size() - 1)] - position_);
  for (size_t i = corner_ + 1; i < path_.corners.size(); ++i) d += glm::length(path_.corners[i] - path_.corners[i - 1]);
  return d;
}

Vec3 NavMeshAgent::steeringTarget() const {
  if (!hasPath_ || path_.corners.empty()) return position_;
  return path_.corners[std::min(corner_, path_.corners.size() - 1)];
}

void NavMeshAgent::Update() {
  NavMeshWorld* w = WorldOf(*this);
  const float dt = Time::deltaTime();
  // A zero dt must stop here, since the velocity is later divided by it.
  if (!w || dt <= 0) return;
  Transform& t = transform();
  // Moved by something else (physics, a script): carry on from there.
  if (!onMesh_ || glm::length(t.position() - lastWritten_) > 1e-3f) {
    if (!Place(t.position() - Vec3(0, baseOffset, 0))) return;
  }

  Vec3 desired(0);
  if (hasPath_ && !isStopped) {
    // The last corner is never skipped, which keeps corner_ a valid index.
    while (corner_ + 1 < path_.corners.size() && glm::length(Flat(path_.corners[corner_] - position_)) < kCornerReach)
      ++corner_;
    float remaining = remainingDistance();
    if (remaining <= std::max(stoppingDistance, kArrive)) {
      hasPath_ = false;
    } else {
      float v = speed;
      // Top speed that can still brake in the distance left, v = sqrt(2ad): at acceleration 8,
      // 0.25 m allows 2 m/s.
      if (autoBraking) v = std::min(v, std::sqrt(2 * acceleration * std::max(remaining - stoppingDistance, 0.0f)));
      Vec3 to = Flat(path_.corners[corner_] - position_);
      float len = glm::length(to);
      if (len > 1e-5f) desired = to / len * v;
    }
  }
  // desired is still zero when stopped, arrived or without a path, so the agent slows down by its
  // acceleration instead of halting at once.
  velocity_ = math::MoveTowards(velocity_, desired, acceleration * dt);

  Vec3 step = velocity_ * dt;
  if (glm::length(step) > 1e-6f) {
    dtQueryFilter filter = nav::MakeFilter(areaMask);
    Vec3 goal = position_ + step;
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    dtNavMeshQuery& q = *w->impl().query;
    if (dtStatusSucceed(q.moveAlongSurface(poly_, &position_.x, &goal.x, &filter, result, visited, &nvisited, 16)) &&
        nvisited > 0) {
      // The last polygon visited holds the end point, and the next move must start from it.
      poly_ = visited[nvisited - 1];
      float h = result[1];
      // moveAlongSurface does not put its result on the surface height; h keeps the unprojected
      // value if this lookup fails.
      q.getPolyHeight(poly_, result, &h);
      Vec3 moved(result[0], h, result[2]);
      // Blocked against the edge of the mesh: plan again after a moment.
      if (glm::length(Flat(moved - position_)) < 0.2f * glm::length(Flat(step)))
        stuckTime_ += dt;
      else
        stuckTime_ = 0;
      // Taken from the real movement, so speed lost against an edge is not carried into the next
      // frame.
      velocity_ = (moved - position_) / dt;
      position_ = moved;
      if (stuckTime_ > 0.5f && hasPath_) {
        stuckTime_ = 0;
        Vec3 goalPoint = destination_;
        SetDestination(goalPoint);
      }
    }
  }

  if (updatePosition) t.SetPosition(position_ + Vec3(0, baseOffset, 0));
  Vec3 flatVel = Flat(velocity_);
  if (updateRotation && glm::length(flatVel) > 0.1f)
    t.SetRotation(math::RotateTowards(t.rotation(), math::LookRotation(flatVel), angularSpeed * dt));
  // Read back even when updatePosition is off, or the next frame would take the difference for an
  // outside move.
  lastWritten_ = t.position();
}

}  // namespace sc
