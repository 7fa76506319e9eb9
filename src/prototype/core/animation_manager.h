/// Plays a character's list of pictures as a frame animation.
#pragma once

#include "prototype/core/singleton.h"

namespace fc::prototype {

class VZRCharacter;

class AnimationManager : public AllScenesSingleton<AnimationManager> {
public:
    void PlayAni(VZRCharacter& character);
    /// Stops the animation that was started last, whoever it belongs to.
    void StopAni(const VZRCharacter& character);

    /// Pictures a second.
    float aniSpeed = 10;

private:
    Routine ShowFrames(Handle<VZRCharacter> character);

    RoutineHandle anim;
};

}  // namespace fc::prototype
