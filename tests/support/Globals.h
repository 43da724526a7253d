#pragma once
// One reset of every global the game keeps, for every test fixture: each test
// starts from the same world whatever ran before it in the binary, alone or
// shuffled.

namespace sc::test {

// Destroys what the last test left (objects first, while the globals they touch
// still stand), then puts every global of the layers this binary links back to
// its start: a fresh engine with an empty live scene, an in-memory store, no
// captured log lines, the seeded random stream, no input, no templates or
// registered scenes, the default audio, physics, render and platform settings,
// and (above the engine) analytics, ad mediation, camera impulses, the vehicle
// control mode and the controllers' static instances.
void ResetGlobals();

}  // namespace sc::test
