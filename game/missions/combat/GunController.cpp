#include "game/missions/combat/GunController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void GunController::Start() {
  int tank = Prefs::GetInt(keys::IsTankLevel, 0);
  int aa = Prefs::GetInt(keys::IsAALevel, 0);
  // A missing sensitivity reads 0: the gun stays still until the slider sets one.
  mouseSensitivity = Prefs::GetFloat(keys::CameraSensitivity, 0.0f);
  if (tank > 0) XlookLimit = tankXlimit;
  // The anti-aircraft limit wins when both flags are set.
  if (aa > 0) XlookLimit = aaXlimit;
}

void GunController::LateUpdate() {
  const float dt = Time::deltaTime();
  const float dx = Input::GetAxis("Mouse X") * mouseSensitivity * dt;
  const float dy = Input::GetAxis("Mouse Y") * mouseSensitivity * dt;

  // Dragging up lifts the gun. A scene limit that would put the upward bound below
  // the downward one pins the gun at the downward bound rather than flipping.
  const float up = std::min(-XlookLimit, kMaxDownPitch);
  xRotation = math::Clamp(xRotation - dy, up, kMaxDownPitch);
  yRotation += dx;
  if (playerBody) playerBody->transform().SetRotation(math::Euler(xRotation, yRotation, 0));
  transform().SetLocalPosition({defaultGunPosition.x,
                                defaultGunPosition.y + (maxGunPosition.y - defaultGunPosition.y) * xRotation / 90.0f,
                                defaultGunPosition.z});

  InGameUIManager* ui = InGameUIManager::Instance.get();
  if (!ui) return;
  if (dx != 0 || dy != 0)
    ui->hintTimer = 0;
  else
    ui->hintTimer += dt;
  if (ui->hintTimer > ui->hintInterval) {
    ui->ActivateTankHints();
    ui->ActivateAAHints();
  } else if (ui->hintTimer == 0) {
    ui->DeactiveateTankHints();
    ui->DeactivateAAHints();
  }
}

}  // namespace sc
