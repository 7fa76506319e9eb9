/// The small effects of the workshop: a new summoner's smoke, a summoner's fire and shadow, and flickering light.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ports/scene_parts.h"

namespace fc {

/// A puff out of which the sprite of its parent appears.
class Smoke : public Component, public SmokePuff {
public:
    void PlaySmoke() override;
    void StopSmoke() const;

    void DeclareFields(Fields& fields) override;

private:
    void FadeFigureTo(float alpha) const;

    std::string smokeAnim = "smoke";
};

class Manfire : public Component, public SummonerFire {
public:
    void PlayFire() override;
    void StopFire() override;

    void DeclareFields(Fields& fields) override;

private:
    std::string fireAnim = "fire";
};

/// Gives `shadow` the shape of the sprite on this object.
class SummShadow : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Handle<Object> shadow;
};

/// Lets an animation's cues make the light on its object flicker.
class RedLightFlicker : public Component {
public:
    void ChangeIntensity() const;

    void DeclareFields(Fields& fields) override;
};

}  // namespace fc
