/// Components for trying out effects and clips in a scratch scene.
#pragma once

#include "engine/scene/component.h"

namespace fc {
class Light;
}

namespace fc::prototype {

/// Each press of the pointer shows an effect, and after it a character.
class CharacterRespawn : public Component {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    /// Shows the character after that long, and fades the light if there is one.
    Routine Reveal(float seconds);

    Handle<Light> light;
    float fadeStart = 2;

private:
    void OnFrame() override;
    virtual Routine SpawnCharacter() = 0;

    Handle<Object> respawnFX;
    Handle<Object> characterGeometry;
    float fadeEnd = 0;
    float fadeTime = 1;
    /// The fade holds while this is not 0.
    float pauseTime = 0;
};

class CharacterRespawnLightning : public CharacterRespawn {
    void OnFirstFrame() override;
    Routine SpawnCharacter() override;
};

class CharacterRespawnSmoke : public CharacterRespawn {
    Routine SpawnCharacter() override;
};

class CharacterRespawnTeleport : public CharacterRespawn {
    Routine SpawnCharacter() override;
};

/// Plays a clip of its object's animator while the W key is held.
class SorcererTest : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnFrame() override;

    std::string hatchAnimation;
};

}  // namespace fc::prototype
