/// Sparks, bubbles and smoke: small copies of one sprite that rise from the object's rectangle, move in its units and
/// fade. They run on unscaled time.
#pragma once

#include "engine/graphics/graphic.h"

namespace fc {

class Particles : public SpriteGraphic {
public:
    /// Starts emitting, with the burst.
    void Play();
    /// Stops emitting; those in the air live on.
    void Stop() { isEmitting = false; }

    void Paint(const Painter& painter, const Rect& rect) const override;
    void DeclareFields(Fields& fields) override;

    bool playOnEnable = true;
    /// Particles a second, and at the start.
    float rate = 10;
    int burst = 0;
    // Each particle draws its own from these ranges.
    Vec2 lifetime{1, 1};
    Vec2 speed{100, 100};
    Vec2 diameter{20, 20};
    /// Degrees; 90 is up.
    Vec2 direction{90, 90};
    Vec2 gravity{0};
    /// The diameter at the end of a life, as a multiple of the first.
    float endScale = 1;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float diameter;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override { particles.clear(); }
    void OnFrame() override;
    void Emit(int count);

    std::vector<Particle> particles;
    float owed = 0;
    bool isEmitting = false;
};

}  // namespace fc
