#pragma once
// The pieces the driving level builder (DrivingLevels.cpp) puts together: trigger
// zones, the checkpoint route, gates, fly-bys, slow-motion stretches, the finish's
// camera shot, race opponents and the winner's celebration, and the templates a
// level spawns while it runs (the checkpoint label, the free-roam coin).
#include <string>
#include <vector>

#include "content/levels/DrivingMissionData.h"
#include "engine/core/Scene.h"

namespace sc {
struct Template;
class CheckPointSystem;
}  // namespace sc

namespace sc::content::driving {

// A trigger box standing on the ground at `position`, turned to `yaw`, `size`
// across, high and along.
SceneObject* Zone(Scene& s, Transform* parent, const std::string& name, Vec3 position, float yaw, Vec3 size);

// "+15sec" rising out of a passed checkpoint (a 3D text that removes itself).
const Template* CheckpointLabelTemplate();
// The large free-roam coin: a spinning coin with its trigger and pick-up.
const Template* FreeRoamCoinTemplate();

// The checkpoints in driving order under "CheckPoints", all but the first hidden.
CheckPointSystem* BuildCheckpoints(Scene& s, Transform* parent, const std::vector<CheckpointData>& points);
void BuildGate(Scene& s, Transform* parent, const GateData& gate, int index);
void BuildFlyBy(Scene& s, Transform* parent, const FlyByData& flyby, int index);
void BuildSlowMotion(Scene& s, Transform* parent, const SlowMotionData& zone, int index);

// The delivery finish's shot: its camera, the saluting soldier, the signal smoke.
struct FinishParts {
  SceneObject* completeCam = nullptr;
  SceneObject* salutingSoldier = nullptr;
  SceneObject* stopEffect = nullptr;
};
FinishParts BuildFinishParts(Scene& s, Transform* finish);

// A race opponent (tagged "AiRacer") driving `waypoints`, held until "GO".
SceneObject* BuildOpponent(Scene& s, Transform* parent, const OpponentData& o,
                           const std::vector<Transform*>& waypoints);
// Children 6 to 10 of the player's vehicle: what the race finish shows on a win.
void AddCelebration(Scene& s, SceneObject& car);

}  // namespace sc::content::driving
