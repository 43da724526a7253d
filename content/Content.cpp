#include "content/Content.h"

#include "content/art/Art.h"
#include "content/scenes/AdsSetup.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/Scenes.h"
#include "content/sound/SoundBank.h"

namespace sc::content {

void Initialize(bool soundsInBackground) {
  if (soundsInBackground)
    StartMakingSounds();
  else
    RegisterSounds();
  RegisterScenes();
  art::RegisterArtTemplates();
  combat::RegisterCombatTemplates();
  // Scenes opened directly (--scene Gameplay) still get the ad controller.
  RegisterAdsTemplate();
}

}  // namespace sc::content
