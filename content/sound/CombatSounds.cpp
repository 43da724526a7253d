// Guns, cannons, explosions, hits, the jet fly-by and the gun-view servo.
#include <algorithm>

#include "content/sound/SoundRecipes.h"

namespace sc::content::sounds {
namespace {
using synth::Buffer;
using synth::Wave;
// Builds weapon, blast and impact effects from code by summing short synthesised tones and noise
// bursts into a buffer. The recipe functions take no arguments and return a finished Buffer. The
// big ones start from the shared helpers for blasts, cannon shots, debris and struck metal, the
// rest layer their tones directly. Layers needing their own filter are built in a side buffer and
// mixed in afterwards, so the order of filter, mix, drive and echo shapes the result. Normalize
// comes last in each recipe and sets its relative loudness. AddCombatSounds only lists the
// functions by name and renders nothing itself.
constexpr int kRate = synth::kEffectRate;

// Size stretches the decays of thump, body and rumble together, while the buffer length is passed
// separately. A bigger size therefore needs a longer buffer, or the rumble is cut before it has
// died away.
struct Blast {
  float size = 1;      // 1 a grenade-sized bang, 2 a tank brewing up
  float crack = 0.6f;  // loudness of the first sharp edge
  float thumpHz = 85;  // start of the low body thump
  uint32_t seed = 1;
};

// An explosion: a sharp crack, a falling low thump, a noise body whose brightness
// dies away, and a long low rumble.
Buffer Explosion(float length, const Blast& p) {
  Buffer out(length, kRate);
  Buffer crack(0.08f, kRate);
  // The three noise layers take seed, seed + 1 and seed + 2, so they do not repeat one another's
  // waveform.
  crack.Add({.wave = Wave::Noise, .gain = p.crack, .attack = 0.0005f, .decay = 0.012f, .seed = p.seed}, 0, 0.08f);
  crack.HighPass(1500);
  out.Mix(crack, 0);
  // The thump runs for 1.2 * size seconds but never past the buffer: size 2 in a 3.2 s blast gives
  // 2.4 s with a 0.44 s decay.
  out.Add(
      {.wave = Wave::Sine, .freq = p.thumpHz, .freqEnd = 28, .gain = 0.9f, .attack = 0.002f, .decay = 0.22f * p.size},
      0, std::min(length, 1.2f * p.size));
  Buffer body(length, kRate);
  body.Add({.wave = Wave::Noise, .gain = 0.9f, .attack = 0.002f, .decay = 0.3f * p.size, .seed = p.seed + 1}, 0,
           length);
  body.LowPassSweep(3500, 140);
  out.Mix(body, 0);
  Buffer rumble(length, kRate);
  rumble.Add({.wave = Wave::Noise, .gain = 1.2f, .attack = 0.05f, .decay = 0.7f * p.size, .seed = p.seed + 2}, 0,
             length);
  // Two passes at the same cutoff give a steeper slope than one, leaving only the deep part of the
  // noise.
  rumble.LowPass(180);
  rumble.LowPass(180);
  out.Mix(rumble, 0);
  // Drive works on the sum, so crack, thump, body and rumble saturate together. Anything a caller
  // adds afterwards, such as a clang, stays undistorted.
  out.Drive(1.8f);
  return out;
}

// Falling debris: small random knocks in the tail of a big blast.
void Debris(Buffer& b, float from, float to, int count, uint32_t seed) {
  // One seeded generator supplies both the time and the loudness of a knock, time first. Swapping
  // or adding draws changes the whole scatter.
  synth::Noise pick(seed);
  // The knocks get their own buffer, as long as the target, so that the band-pass below does not
  // touch the blast already in b.
  Buffer knocks(b.seconds(), kRate);
  for (int i = 0; i < count; ++i) {
    float t = pick.Range(from, to);
    // Knocks get quieter towards the end of the window: with from 0.4 and to 2.4, one at 1.4 s is
    // scaled by 0.5. The window must not be empty, since its width is the divisor.
    float fade = 1 - (t - from) / (to - from);
    knocks.Add({.wave = Wave::Noise,
                .gain = pick.Range(0.1f, 0.35f) * fade,
                .attack = 0.0005f,
                .decay = 0.008f,
                .seed = seed + uint32_t(i)},
               t, 0.03f);
  }
  knocks.BandPass(1800, 1.2f);
  b.Mix(knocks, 0);
}

// Weight makes a gun both deeper and slower: it divides the thump's starting pitch and multiplies
// its decay, its length and the echo time. Weight 1.4 starts at about 54 Hz instead of 75 and
// echoes after 0.27 s instead of 0.19. It must be above zero.
Buffer Cannon(float length, float weight, uint32_t seed) {
  Buffer b(length, kRate);
  Buffer crack(0.1f, kRate);
  crack.Add({.wave = Wave::Noise, .gain = 0.8f, .attack = 0.0003f, .decay = 0.01f, .seed = seed}, 0, 0.1f);
  crack.BandPass(2600, 0.8f);
  b.Mix(crack, 0);
  b.Add({.wave = Wave::Sine, .freq = 75 / weight, .freqEnd = 30, .gain = 1, .attack = 0.001f, .decay = 0.25f * weight},
        0, 1.0f * weight);
  Buffer body(length, kRate);
  body.Add({.wave = Wave::Noise, .gain = 0.8f, .attack = 0.001f, .decay = 0.35f * weight, .seed = seed + 1}, 0, length);
  body.LowPassSweep(4000, 160);
  b.Mix(body, 0);
  b.Drive(2.0f);
  // Echo follows Drive, so the repeats are copies of the saturated shot and are not distorted
  // again along with it.
  b.Echo(0.19f * weight, 0.35f, 0.3f);
  return b;
}

// A struck metal plate: inharmonic partials with different ring times.
void Clang(Buffer& b, float start, float baseHz, float gain, float ring) {
  // The ratios are not whole multiples, which is what makes the ear hear metal rather than a
  // musical note. For a base of 420 Hz the partials lie near 420, 1105, 1827 and 2394 Hz, the
  // higher ones quieter and shorter.
  const float ratios[] = {1.0f, 2.63f, 4.35f, 5.7f};
  const float decays[] = {1.0f, 0.6f, 0.4f, 0.3f};
  for (int i = 0; i < 4; ++i)
    b.Add({.wave = Wave::Sine,
           .freq = baseHz * ratios[i],
           .gain = gain / float(i + 1),
           .attack = 0.0008f,
           .decay = ring * decays[i]},
          start, ring * 5);
}

Buffer TankShoot() {
  Buffer b = Cannon(1.7f, 1.0f, 21);
  b.FadeOut(0.3f);
  b.Normalize(0.9f);
  return b;
}

Buffer FinalFire() {
  Buffer b = Cannon(2.4f, 1.4f, 22);
  b.FadeOut(0.4f);
  b.Normalize(0.95f);
  return b;
}

Buffer FinalHit() {
  Buffer b = Explosion(1.8f, {.size = 1.2f, .crack = 0.8f, .thumpHz = 95, .seed = 23});
  Clang(b, 0, 310, 0.35f, 0.25f);
  b.FadeOut(0.4f);
  b.Normalize(0.95f);
  return b;
}

Buffer DestroyerSound() {
  Buffer b = Explosion(3.2f, {.size = 2.0f, .crack = 0.7f, .thumpHz = 70, .seed = 24});
  // The debris window closes at 2.4 s, just where the 0.8 s fade of this 3.2 s sound begins.
  Debris(b, 0.4f, 2.4f, 40, 240);
  b.Echo(0.23f, 0.3f, 0.25f);
  b.FadeOut(0.8f);
  b.Normalize(0.95f);
  return b;
}

Buffer MineExplosion() {
  Buffer b = Explosion(2.0f, {.size = 1.3f, .crack = 1.0f, .thumpHz = 110, .seed = 25});
  Debris(b, 0.25f, 1.4f, 30, 250);
  b.FadeOut(0.5f);
  b.Normalize(0.95f);
  return b;
}

Buffer PlaneDown() {
  Buffer b = Explosion(2.8f, {.size = 1.7f, .crack = 0.7f, .thumpHz = 80, .seed = 26});
  // Torn metal groaning as the wreck comes apart.
  b.Add({.wave = Wave::Saw,
         .freq = 240,
         .freqEnd = 90,
         .gain = 0.08f,
         .attack = 0.2f,
         .release = 0.6f,
         .vibratoHz = 7,
         .vibratoDepth = 0.03f},
        0.3f, 1.8f);
  // The clang and the debris start after the groan has set in at 0.3 s, so the break-up follows
  // the bang instead of hiding under it.
  Clang(b, 0.45f, 180, 0.2f, 0.3f);
  Debris(b, 0.5f, 2.2f, 35, 260);
  b.FadeOut(0.6f);
  b.Normalize(0.95f);
  return b;
}

Buffer ExplosionSound() {
  Buffer b = Explosion(1.6f, {.size = 1.0f, .crack = 0.7f, .thumpHz = 90, .seed = 27});
  b.FadeOut(0.4f);
  b.Normalize(0.9f);
  return b;
}

Buffer GunShot() {
  Buffer b(0.6f, kRate);
  Buffer crack(0.05f, kRate);
  crack.Add({.wave = Wave::Noise, .gain = 0.9f, .attack = 0.0003f, .decay = 0.008f, .seed = 28}, 0, 0.05f);
  crack.HighPass(1200);
  b.Mix(crack, 0);
  // The body fills only the first 0.3 s. The rest of the 0.6 s buffer is room for the echo.
  Buffer body(0.3f, kRate);
  body.Add({.wave = Wave::Noise, .gain = 0.7f, .attack = 0.0005f, .decay = 0.05f, .seed = 29}, 0, 0.3f);
  body.LowPass(2200);
  b.Mix(body, 0);
  b.Add({.wave = Wave::Sine, .freq = 160, .freqEnd = 60, .gain = 0.6f, .attack = 0.0005f, .decay = 0.04f}, 0, 0.2f);
  b.Echo(0.09f, 0.3f, 0.25f);
  b.Normalize(0.85f);
  return b;
}

Buffer Reload() {
  Buffer b(0.55f, kRate);
  Buffer clicks(0.55f, kRate);
  clicks.Add({.wave = Wave::Noise, .gain = 0.7f, .attack = 0.0003f, .decay = 0.008f, .seed = 30}, 0, 0.04f);
  // A slow-attack scrape between two sharp clicks, from 0.07 to 0.19 s, gives the sliding part of
  // the action. The closing click at 0.26 s shares its start time with the clang and low thump
  // below, so move all three together.
  clicks.Add({.wave = Wave::Noise, .gain = 0.3f, .attack = 0.03f, .release = 0.04f, .seed = 31}, 0.07f, 0.12f);
  clicks.Add({.wave = Wave::Noise, .gain = 0.8f, .attack = 0.0003f, .decay = 0.01f, .seed = 32}, 0.26f, 0.05f);
  clicks.BandPass(2800, 1.3f);
  b.Mix(clicks, 0);
  Clang(b, 0.26f, 620, 0.2f, 0.05f);
  b.Add({.wave = Wave::Sine, .freq = 220, .freqEnd = 110, .gain = 0.4f, .attack = 0.0005f, .decay = 0.04f}, 0.26f,
        0.15f);
  b.Normalize(0.7f);
  return b;
}

// A jet passing low overhead: a roar that swells and fades while its whine drops.
Buffer FlyBy() {
  Buffer b(3.4f, kRate);
  Buffer roar(3.4f, kRate);
  // Attack and release add up to 3.2 s of the 3.3 s tone, so the roar has almost no steady part:
  // it peaks near 1.5 s, and no FadeOut is needed.
  roar.Add({.wave = Wave::Noise, .gain = 1, .attack = 1.5f, .release = 1.7f, .seed = 33}, 0, 3.3f);
  roar.BandPassSweep(2600, 600, 0.7f);
  b.Mix(roar, 0);
  Buffer rumble(3.4f, kRate);
  rumble.Add({.wave = Wave::Noise, .gain = 1, .attack = 1.6f, .release = 1.5f, .seed = 34}, 0, 3.3f);
  rumble.LowPass(220);
  rumble.LowPass(220);
  // The double low-pass removes most of the noise's energy, so the rumble is mixed at 2.5 times to
  // be heard beside the roar.
  b.Mix(rumble, 0, 2.5f);
  b.Add({.wave = Wave::Sine,
         .freq = 1500,
         .freqEnd = 820,
         .gain = 0.06f,
         .attack = 1.4f,
         .release = 1.6f,
         .vibratoHz = 3,
         .vibratoDepth = 0.004f},
        0, 3.3f);
  b.Normalize(0.85f);
  return b;
}

Buffer ImpactThud() {
  Buffer b(0.35f, kRate);
  b.Add({.wave = Wave::Sine, .freq = 130, .freqEnd = 55, .gain = 0.9f, .attack = 0.001f, .decay = 0.07f}, 0, 0.3f);
  Buffer dirt(0.3f, kRate);
  dirt.Add({.wave = Wave::Noise, .gain = 0.6f, .attack = 0.001f, .decay = 0.05f, .seed = 35}, 0, 0.3f);
  dirt.LowPass(900);
  b.Mix(dirt, 0);
  b.Normalize(0.8f);
  return b;
}

Buffer ImpactClang() {
  Buffer b(0.7f, kRate);
  Clang(b, 0, 420, 0.5f, 0.12f);
  b.Add({.wave = Wave::Noise, .gain = 0.4f, .attack = 0.0003f, .decay = 0.004f, .seed = 36}, 0, 0.02f);
  b.Normalize(0.75f);
  return b;
}

Buffer ImpactCrunch() {
  Buffer b(0.45f, kRate);
  Buffer grit(0.45f, kRate);
  grit.Add({.wave = Wave::Noise, .gain = 1, .attack = 0.001f, .decay = 0.09f, .seed = 37}, 0, 0.45f);
  grit.BandPass(1200, 0.9f);
  b.Mix(grit, 0);
  b.Add({.wave = Wave::Sine, .freq = 100, .freqEnd = 50, .gain = 0.6f, .attack = 0.001f, .decay = 0.06f}, 0, 0.25f);
  b.Drive(2.5f);
  b.Normalize(0.8f);
  return b;
}

Buffer ImpactRicochet() {
  Buffer b(0.5f, kRate);
  // A few milliseconds of noise mark the strike. The falling whistle starts 5 ms later, its fast
  // 30 Hz vibrato giving the flutter of a tumbling fragment.
  b.Add({.wave = Wave::Noise, .gain = 0.6f, .attack = 0.0003f, .decay = 0.006f, .seed = 38}, 0, 0.03f);
  b.Add({.wave = Wave::Sine,
         .freq = 2800,
         .freqEnd = 1300,
         .gain = 0.3f,
         .attack = 0.002f,
         .decay = 0.15f,
         .vibratoHz = 30,
         .vibratoDepth = 0.01f},
        0.005f, 0.45f);
  b.Normalize(0.7f);
  return b;
}

Buffer OnAim() {
  Buffer b(0.42f, kRate);
  b.Add({.wave = Wave::Saw, .freq = 170, .freqEnd = 430, .gain = 0.3f, .attack = 0.02f, .release = 0.04f}, 0, 0.3f);
  // The low-pass dulls only the motor. The latch is added after it, at 0.3 s when the motor stops,
  // and so stays bright.
  b.LowPass(1400);
  Clang(b, 0.3f, 900, 0.2f, 0.03f);
  b.Normalize(0.6f);
  return b;
}

Buffer OnAimEnd() {
  Buffer b(0.38f, kRate);
  // The mirror of OnAim: the motor starts at the 430 Hz where that one ended and runs down.
  b.Add({.wave = Wave::Saw, .freq = 430, .freqEnd = 160, .gain = 0.3f, .attack = 0.02f, .release = 0.05f}, 0, 0.28f);
  b.LowPass(1400);
  Clang(b, 0.28f, 700, 0.15f, 0.03f);
  b.Normalize(0.55f);
  return b;
}
}  // namespace

// The name and the function need not match: "Explosion" maps to ExplosionSound, because Explosion
// is the parameterised helper. The surface hits are entered as Impact, the others as Effect.
void AddCombatSounds(std::vector<Recipe>& out) {
  const SoundKind E = SoundKind::Effect;
  out.push_back({"TankShoot", E, TankShoot});
  out.push_back({"FinalFIre", E, FinalFire});
  out.push_back({"FinalHit", E, FinalHit});
  out.push_back({"DestroyerSound", E, DestroyerSound});
  out.push_back({"MineExplosion", E, MineExplosion});
  out.push_back({"PlaneDown", E, PlaneDown});
  out.push_back({"Explosion", E, ExplosionSound});
  out.push_back({"GunShot", E, GunShot});
  out.push_back({"Reload", E, Reload});
  out.push_back({"FlyBy", E, FlyBy});
  out.push_back({"OnAim", E, OnAim});
  out.push_back({"OnAimEnd", E, OnAimEnd});
  const SoundKind I = SoundKind::Impact;
  out.push_back({"ImpactThud", I, ImpactThud});
  out.push_back({"ImpactClang", I, ImpactClang});
  out.push_back({"ImpactCrunch", I, ImpactCrunch});
  out.push_back({"ImpactRicochet", I, ImpactRicochet});
}

}  // namespace sc::content::sounds
