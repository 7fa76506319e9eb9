/*
 * Shows an effect on a press of the pointer and the character some time after it. OnFrame starts
 * the routine SpawnCharacter, which each subclass supplies with its own delay and which ends in
 * the shared Reveal. SorcererTest is separate and drives a sprite animator from a key.
 */
#include "prototype/windows/demos/respawn_demos.h"

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc::prototype {
namespace {

constexpr float kStrikeDelay = 0.25f;
constexpr float kStrikeIntensity = 2;
// Counts from the strike, so the character appears 0.25 + 1.1 = 1.35 seconds after the press.
constexpr float kStrikeSeconds = 1.1f;
constexpr float kSmokeSeconds = 0.4f;
constexpr float kTeleportSeconds = 1.75f;

}  // namespace

void CharacterRespawn::DeclareFields(Fields& fields) {
    fields("respawnFX", respawnFX);
    fields("characterGeometry", characterGeometry);
    fields("light", light);
    fields("fadeStart", fadeStart);
    fields("fadeEnd", fadeEnd);
    fields("fadeTime", fadeTime);
    fields("pauseTime", pauseTime);
}

void CharacterRespawn::OnFirstFrame() {
    respawnFX->Hide();
    characterGeometry->Hide();
}

void CharacterRespawn::OnFrame() {
    if (!Input::WasPointerPressed()) return;
    respawnFX->Show();
    StartRoutine(SpawnCharacter());
}

Routine CharacterRespawn::Reveal(float seconds) {
    co_await WaitSeconds(seconds);
    characterGeometry->Show();
    // A fadeTime of 0 skips the loop, and with it the division. With the default fields the light
    // goes from 2 to 0 in one second and stands at 1 halfway.
    for (float t = 0; light && t < fadeTime;) {
        if (pauseTime == 0) t += Time::Delta();
        light->intensity = Lerp(fadeStart, fadeEnd, Clamp01(t / fadeTime));
        co_await NextFrame();
    }
}

void CharacterRespawnLightning::OnFirstFrame() {
    CharacterRespawn::OnFirstFrame();
    // Unlike Reveal, this subclass needs its light to be set.
    light->intensity = 0;
}

Routine CharacterRespawnLightning::SpawnCharacter() {
    co_await WaitSeconds(kStrikeDelay);
    light->intensity = kStrikeIntensity;
    co_await Reveal(kStrikeSeconds);
}

Routine CharacterRespawnSmoke::SpawnCharacter() { return Reveal(kSmokeSeconds); }

Routine CharacterRespawnTeleport::SpawnCharacter() { return Reveal(kTeleportSeconds); }

void SorcererTest::DeclareFields(Fields& fields) { fields("hatchAnimation", hatchAnimation); }

void SorcererTest::OnFrame() {
    auto& animator = Get<SpriteAnimator>();
    if (!Input::IsKeyHeld(Key::W)) return animator.Stop();
    // Starting the clip on every frame would keep it at its beginning.
    if (!animator.IsPlaying()) animator.Play(hatchAnimation);
}

}  // namespace fc::prototype
