#pragma once
// Keeping blended particles to a fill budget. A burst close to the camera can
// cover the view several times over with see-through puffs, and on a slow
// machine every covered pixel is paid for again and again: the frame that
// matters most (a shell landing in front of the player) is the one that stalls.
// Over the budget, puffs are thinned out evenly: each has a fixed place in 0..1
// drawn from what it was born with, and those above the share that fits are left
// out, fading over a small band so a puff never pops in or out from one frame to
// the next.
#include "engine/render/ParticleSystem.h"

namespace sc {

// A number in [0, 1) fixed for the particle's life (from its start size,
// lifetime and colour, which do not change after it is emitted).
float ParticleRank(const Particle& p);

// The opacity factor (0..1) for a particle of rank `rank` when `keepShare` of
// all particles fit the budget (1 = all fit).
float ParticleKeep(float rank, float keepShare);

// The share of particles that fits: `budgetPixels` over the pixels all of them
// cover (1 when they fit, or when there is no budget: budgetPixels <= 0).
float ParticleKeepShare(double coveredPixels, double budgetPixels);

}  // namespace sc
