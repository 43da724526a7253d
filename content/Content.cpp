#include "content/Content.h"

#include "content/art/Art.h"
#include "content/scenes/Scenes.h"
#include "content/sound/SoundBank.h"

namespace sc::content {

void Initialize() {
  RegisterSounds();
  RegisterScenes();
  art::RegisterArtTemplates();
}

}  // namespace sc::content
