/*
 * Plays keyframed states and sways decorations. Each frame an animator adds to the time played,
 * poses the targets of its tracks and then raises the cues and events that this step passed. Those
 * calls may start another state in the middle of the frame, so the end of a state is checked again
 * after them. The sway keeps no rest position: it adds only changes to its object.
 */
#include "engine/graphics/animator.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

// Needs at least one key. The value is held before the first key and after the last. The search
// wants a key strictly later than `time`, so the divisor is above zero, and of two keys at the
// same time the second one counts from that time on, which makes a jump.
float ValueAt(const std::vector<Vec2>& keys, float time) {
    const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 last = *(next - 1);
    return Lerp(last.y, next->y, Eased(Ease::InOutSine, (time - last.x) / (next->x - last.x)));
}

// A CanvasGroup on the object goes before the colour of its graphic.
float& AlphaOf(const Object& object) {
    const auto group = object.TryGet<CanvasGroup>();
    return group ? group->alpha : object.Get<Graphic>().color.a;
}

void Set(Object& target, Animator::Track::Property property, float value) {
    using enum Animator::Track::Property;
    switch (property) {
        case X: target.anchoredPosition.x = value; break;
        case Y: target.anchoredPosition.y = value; break;
        case Scale: target.scale = Vec2(value); break;
        case ScaleX: target.scale.x = value; break;
        case ScaleY: target.scale.y = value; break;
        case Rotation: target.rotation = value; break;
        case Alpha: AlphaOf(target) = value; break;
        case Openness: target.Get<Eyelids>().openness = value; break;
    }
}

}  // namespace

void Animator::Track::DeclareFields(Fields& fields) {
    fields("target", target);
    fields("property", property, {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "openness"});
    fields("keys", keys);
}

void Animator::Cue::DeclareFields(Fields& fields) {
    fields("time", time);
    fields("call", call);
}

void Animator::State::DeclareFields(Fields& fields) {
    fields("name", name);
    fields("seconds", seconds);
    fields("loop", loop);
    fields("clip", clip);
    fields("next", next);
    fields("tracks", tracks);
    fields("cues", cues);
}

void Animator::Play(std::string_view stateName) {
    const auto state = std::ranges::find(states, stateName, &State::name);
    // An unknown name leaves the current state playing.
    if (state == states.end())
        return Faults::Report(Self().Path() + " has no state \"" + std::string(stateName) + "\"");

    // Empty when nothing was playing or the state had ended, because OnFrame raises onStateLeft
    // for an end before it plays `next`, and the name would be raised twice. It is raised last, so
    // listeners find the new state in place and posed.
    const std::string left = hasEnded ? "" : CurrentState();
    current = static_cast<int>(state - states.begin());
    played = 0;
    hasEnded = false;
    if (!state->clip.empty()) Get<SpriteAnimator>().Play(state->clip);
    Pose(*state);
    if (!left.empty()) onStateLeft(left);
}

std::string Animator::CurrentState() const { return current < 0 ? "" : states.at(current).name; }

// In a loop of 2 seconds, 5 seconds played give 2.5.
float Animator::NormalizedTime() const { return current < 0 ? 0 : played / states.at(current).seconds; }

// The exact float is part of the key, so only the same `seconds` reaches the same event. The name
// is not checked against the states.
Event<>& Animator::At(std::string_view stateName, float seconds) { return events[{std::string(stateName), seconds}]; }

void Animator::DeclareFields(Fields& fields) {
    fields("states", states);
    fields("speed", speed);
    fields("unscaled", unscaled);
}

void Animator::OnEnable() {
    // With no current state, Play does not report the one that was cut off when the animator was
    // disabled.
    current = -1;
    if (!states.empty()) Play(states.front().name);
}

void Animator::OnFrame() {
    if (current < 0 || hasEnded) return;
    const State& state = states.at(current);
    const float before = played;
    // Time played grows even at a negative speed; Pose does the mirroring.
    played += std::abs(speed) * (unscaled ? Time::UnscaledDelta() : Time::Delta());
    const bool ends = !state.loop && played + kTimeTolerance >= state.seconds;
    // Cut to the exact length, so the pose is the final one and a cue at `seconds` itself is
    // passed.
    if (ends) played = state.seconds;
    hasEnded = ends;
    Pose(state);
    RaiseEvents(state, before, played);

    // A listener that has started another state has cleared the flag.
    if (hasEnded) onStateLeft(state.name);
    // Asked again, since a listener of onStateLeft may have called Play, and `next` must not
    // override its choice.
    if (hasEnded && !state.next.empty()) Play(state.next);
}

void Animator::Pose(const State& state) const {
    // In a loop of 2 seconds, 4.5 played give 0.5, or 1.5 when the speed is negative.
    const float forwards = state.loop ? std::fmod(played, state.seconds) : played;
    const float time = speed < 0 ? state.seconds - forwards : forwards;
    for (const Track& track : state.tracks) {
        // A track without a target moves the animator's own object.
        if (!track.keys.empty()) Set(track.target ? *track.target : Self(), track.property, ValueAt(track.keys, time));
    }
}

// Times are compared with the time played, not with the mirrored one, so at a negative speed a cue
// at 0.5 still comes 0.5 seconds after the start.
void Animator::RaiseEvents(const State& state, float from, float to) {
    const auto isPassed = [&](float time) {
        // The tests below leave out the start of a step, so a time of 0 needs its own case on the
        // first step that moves.
        if (from == 0 && to > 0 && time == 0) return true;
        if (!state.loop) return from < time && time <= to;
        // Compares the rounds completed at that time. With 2 seconds and a cue at 0.5, a step from
        // 2.4 to 2.6 goes from floor(0.95) = 0 to floor(1.05) = 1. A step across several rounds
        // still raises it once.
        return std::floor((to - time) / state.seconds) > std::floor((from - time) / state.seconds);
    };
    for (const Cue& cue : state.cues) {
        if (isPassed(cue.time)) cue.call();
    }
    for (const auto& [key, event] : events) {
        if (key.first == state.name && isPassed(key.second)) event();
    }
}

void Sway::DeclareFields(Fields& fields) {
    fields("move", move);
    fields("turn", turn);
    fields("grow", grow);
    fields("fade", fade);
    fields("spin", spin);
    fields("period", period);
    fields("phase", phase);
}

void Sway::OnFrame() {
    // Avoids a division by zero, and stops the spin as well.
    if (period <= 0) return;
    // Wrapping at a whole period leaves the sine unbroken and keeps the float small enough to stay
    // precise.
    elapsed = std::fmod(elapsed + Time::UnscaledDelta(), period);
    // Only the change is applied, so code may move the object meanwhile.
    const float before = std::exchange(swing, std::sin(2 * kPi * (elapsed / period + phase)));
    Object& object = Self();
    // `swing` starts at 0, so the first frame applies the whole offset of the phase: a phase of
    // 0.25 moves the object by nearly all of `move` at once.
    object.anchoredPosition += move * (swing - before);
    object.scale += grow * (swing - before);
    object.rotation = std::fmod(object.rotation + turn * (swing - before) + spin * Time::UnscaledDelta(), 360.0f);
    // Set outright, not by change: the alpha runs from 1 at a swing of -1 down to 1 - fade at a
    // swing of 1. Without a fade it is left alone.
    if (fade > 0) AlphaOf(object) = 1 - fade * (1 + swing) / 2;
}

}  // namespace fc
