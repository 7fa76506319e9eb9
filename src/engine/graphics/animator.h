/// Motion that layouts describe: keyframed states, and the endless sway of decorations.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/fields.h"

namespace fc {

/// Plays one of its named states at a time. A state moves objects along keys, may start a clip of the sprite animator
/// on the same object, and raises events on the way.
class Animator : public Component {
public:
    struct Track {
        enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Openness };

        Handle<Object> target;
        Property property = Property::X;
        /// Time and value of each key, in rising time. The value moves smoothly between them.
        std::vector<Vec2> keys;

        void DeclareFields(Fields& fields);
    };

    struct Cue {
        float time = 0;
        Binding call;

        void DeclareFields(Fields& fields);
    };

    struct State {
        std::string name;
        float seconds = 1;
        bool loop = false;
        std::string clip;
        /// Plays when this one has ended.
        std::string next;
        std::vector<Track> tracks;
        std::vector<Cue> cues;

        void DeclareFields(Fields& fields);
    };

    /// From its beginning; an unknown name is a fault.
    void Play(std::string_view stateName);
    std::string CurrentState() const;
    /// How much of the state has played, whichever way; it passes 1 in a state that loops.
    float NormalizedTime() const;
    /// Raised when that state passes that time.
    Event<>& At(std::string_view stateName, float seconds);

    void DeclareFields(Fields& fields) override;

    /// The first one plays whenever the animator is enabled.
    std::vector<State> states;
    /// A negative speed plays backwards.
    float speed = 1;
    bool unscaled = false;
    /// Raised with the name of a state that has played to its end or given way to another.
    Event<const std::string&> onStateLeft;

private:
    void OnEnable() override;
    void OnFrame() override;

    void Pose(const State& state) const;
    void RaiseEvents(const State& state, float from, float to);

    std::map<std::pair<std::string, float>, Event<>> events;
    int current = -1;
    float played = 0;
    bool hasEnded = false;
};

/// Swings its object to and fro around where it stands, on unscaled time.
class Sway : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Vec2 move{0};
    float turn = 0;
    Vec2 grow{0};
    /// How far the opacity of the object's graphic dips below 1.
    float fade = 0;
    /// Degrees a second, always the same way.
    float spin = 0;
    float period = 2;
    /// A fraction of the period, to keep neighbours out of step.
    float phase = 0;

private:
    void OnFrame() override;

    float elapsed = 0;
    float swing = 0;
};

}  // namespace fc
