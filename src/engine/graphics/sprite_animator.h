/// Plays frame clips on the image or world sprite of its object, and raises events at frames and at a clip's end.
#pragma once

#include "engine/base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

class SpriteAnimator : public Component {
public:
    /// Starts a clip of `clips` from its first frame; an unknown name is a fault.
    void Play(std::string_view clipName);
    /// Stays on the frame it has reached.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    bool HasClip(std::string_view clipName) const { return clips && clips->contains(clipName); }
    const std::string& CurrentClip() const { return current; }

    /// Raised when the clip reaches that frame, counted from 0.
    Event<>& AtFrame(std::string_view clipName, int frame);
    /// Raised when the clip has shown its last frame, for a looping one in every round.
    Event<>& AtEnd(std::string_view clipName);

    void DeclareFields(Fields& fields) override;

    const ClipSet* clips = nullptr;
    /// Starts whenever the animator is enabled with nothing playing.
    std::string autoPlay;
    float speed = 1;
    bool unscaled = false;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnFrame() override;

    void ShowFrame();
    void Raise(int at);

    std::map<std::pair<std::string, int>, Event<>> events;
    std::string current;
    const SpriteClip* clip = nullptr;
    int frame = 0;
    float timeInFrame = 0;
    bool isPlaying = false;
};

}  // namespace fc
