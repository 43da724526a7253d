#include "content/Content.h"

#include "content/scenes/Scenes.h"

namespace sc::content {

void Initialize() { RegisterScenes(); }

}  // namespace sc::content
