/// Mouse, touch and keys. The platform posts events; the next frame hands them to the controls and to whoever polls.
/// Positions are screen pixels, y up.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace fc {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, KeypadPlus, KeypadMinus, W };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    long finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    /// The way made in this frame.
    Vec2 delta{0};
};

/// The mouse's main button, or the first finger.
struct PointerInput {
    enum class Type { Move, Press, Release };

    Type type;
    Vec2 position;
};
struct WheelInput {
    /// Positive is away from the player, or to the right.
    Vec2 notches;
};
struct KeyInput {
    Key key;
    bool isDown;
};
struct TextInput {
    std::string text;
    /// The input method is still composing it; it replaces what was being composed.
    bool isComposing = false;
};
/// A Touch only feeds Input::Touches; the first finger is posted as a PointerInput as well.
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, Touch>;

/// Whatever has the keyboard.
class KeyboardFocus {
public:
    virtual ~KeyboardFocus() = default;
    virtual void OnText(const TextInput& input) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
    /// Where the input method should put its candidates, in screen pixels.
    virtual Rect CandidateArea() const = 0;
};

class Input {
public:
    static void Post(InputEvent event);

    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    // These tell of the running frame.
    static Vec2 PointerDelta();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 WheelDelta();
    static const std::vector<Touch>& Touches();
    static bool IsKeyHeld(Key key);

    /// Null while nothing has the keyboard. Whoever takes it gives it up before it is disabled.
    static KeyboardFocus* Focus();
    static void SetFocus(KeyboardFocus* focus);

    /// For the engine.
    static void Dispatch();
    static void Reset();
};

}  // namespace fc
