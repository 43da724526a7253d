#include "game/missions/driving/AIRaceEnd.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/TimelineSelector.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {

void SetChildActive(SceneObject* parent, int index, bool active) {
  if (!parent) return;
  if (Transform* child = parent->transform().GetChild(index)) child->object().SetActive(active);
}

// The vehicle a collider belongs to: the object of its body, else its own object.
const SceneObject* VehicleOf(Collider& c) {
  if (Rigidbody* rb = c.attachedRigidbody()) return &rb->object();
  return &c.object();
}

}  // namespace

void AIRaceEnd::Start() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  gm->timeOutFails = false;
  // The opponents belong to the race level; when the scene gave the controller no
  // list, the race's own opponents (tagged "AiRacer") are the ones it turns off.
  if (gm->allAiCars.empty())
    for (SceneObject* o : Engine::FindGameObjectsWithTag("AiRacer"))
      if (auto* ai = o->GetComponent<AICarController>()) gm->allAiCars.push_back(ai);
  // The opponents wait on the grid for "GO", whatever the level left them as, and
  // so does the player: a start before the lights would be no race.
  gm->TurnAiOff();
  if (CarController* player = VehicleSceneManager::activePlayerVehicle()) {
    player->KillEngine();
    StartCoroutine(ReleaseAtGo());
  }
  TimelineSelector* intro = TimelineSelector::Instance;
  if (intro && !intro->introEnded()) {
    Ref<AIRaceEnd> self(this);
    intro->OnTimeLineEnd.Add([self] {
      if (self) self->StartCountDown();
    });
  } else {
    StartCountDown();
  }
}

Task AIRaceEnd::ReleaseAtGo() {
  co_await WaitUntil([] {
    GameManager* gm = GameManager::Instance;
    return !gm || !gm->startingText || gm->startingText->text == "GO";
  });
  // A player who already crossed the line keeps the engine off the finish set.
  if (CarController* player = VehicleSceneManager::activePlayerVehicle(); player && !hasEnded) player->StartEngine();
}

void AIRaceEnd::StartCountDown() {
  if (GameManager* gm = GameManager::Instance) gm->StartCoroutine(gm->CountDown());
}

void AIRaceEnd::OnTriggerEnter(Collider& other) {
  SceneObject& car = other.object();
  if (car.CompareTag("Player") && !hasEnded) {
    triggeringCar = &car;
    posIndex += 1;
    SetChildActive(&object(), 0, false);
    SetChildActive(&car, 6, true);
    if (CarController* player = VehicleSceneManager::activePlayerVehicle()) {
      player->KillEngine();
      if (Rigidbody* rb = player->rigidbody()) rb->SetKinematic(true);
    }
    StartCoroutine(FinishSequence());
    hasEnded = true;
    if (GameManager* gm = GameManager::Instance) {
      gm->TurnAiOff();
      gm->levelFailed = true;  // the race clock stops at the player's finish
    }
  }
  if (car.CompareTag("AiRacer") && !hasEnded) {
    if (!counted_.insert(VehicleOf(other)).second) return;
    posIndex += 1;
    if (posIndex >= 1) {
      hasEnded = true;
      LevelFailed();
    }
  }
}

Task AIRaceEnd::FinishSequence() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("Applause");
  for (int child = 7; child <= 10; ++child) {
    SetChildActive(triggeringCar, child, true);
    co_await WaitForSeconds(1.2f);
  }
  LevelCleared();
}

void AIRaceEnd::LevelCleared() {
  if (InGameUIManager* ui = InGameUIManager::Instance) {
    if (ui->BGM) ui->BGM->mute = true;
    ui->coinsEarnedThisLevel = RaceCoins(Prefs::GetInt(keys::selectedAILevel, 0));
    ui->bonusEarnedThisLevel = RaceBonus(posIndex);
  }
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("Cleared");
  if (GameManager* gm = GameManager::Instance) {
    gm->levelCompleted = true;
    gm->CarUnlockCheck();
  }
  if (CarController* player = VehicleSceneManager::activePlayerVehicle()) player->object().SetActive(false);
}

void AIRaceEnd::LevelFailed() {
  if (GameManager* gm = GameManager::Instance) {
    gm->TurnAiOff();
    gm->OnRaceLoss();
  }
}

}  // namespace sc
