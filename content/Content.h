#pragma once
// Everything the game needs registered before the first scene: scenes,
// templates, sounds.
namespace sc::content {
void Initialize();
}
