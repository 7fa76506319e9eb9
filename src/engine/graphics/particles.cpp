/*
 * Emits, moves and draws small quads in the object's own units. Play adds the burst at once and
 * sets the flag that lets the frame step turn the rate into whole particles. That step then ages
 * and moves the living and drops those past their lifetime, while painting works out size and
 * opacity from age.
 */
#include "engine/graphics/particles.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

constexpr int kMostParticles = 500;

float Within(Vec2 range) { return Random::Looks().Range(range.x, range.y); }

}  // namespace

void Particles::Play() {
    isEmitting = true;
    Emit(burst);
}

void Particles::Paint(const Painter& painter, const Rect&) const {
    constexpr float kFadeIn = 0.15f;
    constexpr float kFadeOut = 0.5f;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The lower of two ramps wins: a life of 0.075 gives 0.5 on the way in, 0.15 to 0.5 is
        // clamped to 1, and 0.75 gives 0.5 on the way out.
        const float alpha = Clamp01(std::min(life / kFadeIn, (1 - life) / kFadeOut));
        const Rect rect = Rect::Around(particle.position, Vec2(particle.diameter * Lerp(1.0f, endScale, life)));
        Quad quad = Quad::Of(rect, color.WithAlpha(color.a * alpha), sprite);
        quad.blend = blend;
        painter.Add(quad);
    }
}

void Particles::DeclareFields(Fields& fields) {
    SpriteGraphic::DeclareFields(fields);
    fields("playOnEnable", playOnEnable);
    fields("rate", rate);
    fields("burst", burst);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("diameter", diameter);
    fields("direction", direction);
    fields("gravity", gravity);
    fields("endScale", endScale);
    fields.Operation("Play", [this] { Play(); });
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    if (isEmitting) {
        // The fraction carries over: at rate 10 and 0.016 seconds a frame, 0.16 is owed each time
        // and the first particle comes in the seventh frame.
        owed += rate * seconds;
        const int due = FloorToInt(owed);
        owed -= static_cast<float>(due);
        Emit(due);
    }
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Emit(int count) {
    // Particles beyond the cap are dropped, not owed for later.
    for (; count > 0 && particles.size() < kMostParticles; --count) {
        const Vec2 position = Self().LocalRect().At(Vec2{Within({0, 1}), Within({0, 1})});
        const Vec2 heading = Affine::From(Vec2(0), Vec2(1), Within(direction)).xAxis;
        particles.push_back({position, heading * Within(speed), Within(diameter), Within(lifetime)});
    }
}

}  // namespace fc
