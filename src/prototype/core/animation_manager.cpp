/*
 * Runs a coroutine that swaps a character's sprite every frame, until it is stopped or the
 * character is gone.
 */
#include "prototype/core/animation_manager.h"

#include "engine/graphics/graphic.h"
#include "engine/time/clock.h"
#include "prototype/game/vzr_character.h"

namespace fc::prototype {

void AnimationManager::PlayAni(VZRCharacter& character) {
    if (character.Self().TryGet<SpriteRenderer>()) anim = StartRoutine(ShowFrames(character));
}

void AnimationManager::StopAni(const VZRCharacter& character) {
    if (character.Self().TryGet<SpriteRenderer>()) anim.Stop();
}

Routine AnimationManager::ShowFrames(Handle<VZRCharacter> character) {
    while (character) {
        if (const auto& frames = character->sprites; !frames.empty()) {
            // The clock picks the picture: with 4 pictures at 10 a second, 1.3 seconds give 13 % 4
            // = 1.
            character->Get<SpriteRenderer>().sprite = frames[FloorToInt(Time::Now() * aniSpeed) % frames.size()];
        }
        co_await NextFrame();
    }
}

}  // namespace fc::prototype
