#include "engine/graphics/sprite_animator.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

/// The key of a clip's end among those of its frames.
constexpr int kEnd = -1;
/// Past some size a float no longer counts down, and a looping clip would never catch up.
constexpr float kMostSecondsAStep = 60;

}  // namespace

void SpriteAnimator::Play(std::string_view clipName) {
    if (!HasClip(clipName)) return Faults::Report(Self().Path() + " has no clip \"" + std::string(clipName) + "\"");
    clip = &clips->find(clipName)->second;
    current = clipName;
    frame = 0;
    timeInFrame = 0;
    isPlaying = !clip->frames.empty();
    if (isPlaying) ShowFrame();
}

Event<>& SpriteAnimator::AtFrame(std::string_view clipName, int index) {
    return events[{std::string(clipName), index}];
}

Event<>& SpriteAnimator::AtEnd(std::string_view clipName) { return AtFrame(clipName, kEnd); }

void SpriteAnimator::DeclareFields(Fields& fields) {
    fields("clips", clips);
    fields("autoPlay", autoPlay);
    fields("speed", speed);
    fields("unscaled", unscaled);
}

void SpriteAnimator::OnLoaded() {
    if (!autoPlay.empty() && !HasClip(autoPlay)) throw std::runtime_error("there is no clip \"" + autoPlay + "\"");
}

void SpriteAnimator::OnEnable() {
    if (!isPlaying && !autoPlay.empty()) Play(autoPlay);
}

void SpriteAnimator::OnFrame() {
    if (!isPlaying) return;
    timeInFrame += std::min(speed * (unscaled ? Time::UnscaledDelta() : Time::Delta()), kMostSecondsAStep);
    // A listener may stop the animator or start another clip, which resets the time.
    while (isPlaying && IsRunning() && timeInFrame + kTimeTolerance >= 1 / clip->framesPerSecond) {
        timeInFrame -= 1 / clip->framesPerSecond;
        const bool hasEnded = frame + 1 == std::ssize(clip->frames);
        if (hasEnded && !clip->loops) {
            isPlaying = false;
        } else {
            frame = hasEnded ? 0 : frame + 1;
            ShowFrame();
        }
        if (hasEnded) Raise(kEnd);
    }
}

void SpriteAnimator::ShowFrame() {
    Get<SpriteGraphic>().sprite = clip->frames[frame];
    Raise(frame);
}

void SpriteAnimator::Raise(int at) {
    if (events.empty()) return;
    if (const auto event = events.find({current, at}); event != events.end()) event->second();
}

}  // namespace fc
