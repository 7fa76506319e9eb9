/*
 * Small scene parts that play a sprite animation, copy a sprite or vary a light. Smoke is the one
 * with a sequence: cues on its animation fade the parent's sprite and finally hide the puff.
 */
#include "screens/main/backdrop/scene_effects.h"

#include "engine/base/random.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/scene/fields.h"

namespace fc {

void Smoke::DeclareFields(Fields& fields) { fields("smokeAnim", smokeAnim); }

void Smoke::PlaySmoke() {
    constexpr int kThickestFrame = 6;
    constexpr float kAlphaInSmoke = 0.8f;

    auto& animator = Get<SpriteAnimator>();
    // The cues are set before Play. The parent's sprite fades to 0.8 at frame 6 and back to 1 at
    // the end of the clip.
    animator.AtFrame(smokeAnim, kThickestFrame).Set(*this, [this] { FadeFigureTo(kAlphaInSmoke); });
    animator.AtEnd(smokeAnim).Set(*this, [this] {
        Self().Hide();
        FadeFigureTo(1);
    });
    animator.Play(smokeAnim);
}

void Smoke::StopSmoke() const { Get<SpriteAnimator>().Stop(); }

void Smoke::FadeFigureTo(float alpha) const {
    constexpr float kSeconds = 0.1f;
    Animate().Fade(Find<SpriteRenderer>(".."), alpha, kSeconds);
}

void Manfire::DeclareFields(Fields& fields) { fields("fireAnim", fireAnim); }
void Manfire::PlayFire() { Get<SpriteAnimator>().Play(fireAnim); }
void Manfire::StopFire() { Get<SpriteAnimator>().Stop(); }

void SummShadow::DeclareFields(Fields& fields) { fields("shadow", shadow); }

void SummShadow::OnFirstFrame() {
    // Copied once, on the first frame, so a later change of this object's sprite does not reach
    // the shadow.
    if (shadow) shadow->Get<SpriteGraphic>().sprite = Get<SpriteGraphic>().sprite;
}

void RedLightFlicker::DeclareFields(Fields& fields) {
    fields.Operation("ChangeIntensity", [this] { ChangeIntensity(); });
}

void RedLightFlicker::ChangeIntensity() const {
    constexpr float kBrightest = 3;
    Get<Light>().intensity = Random::Looks().Range(0.0f, kBrightest);
}

}  // namespace fc
