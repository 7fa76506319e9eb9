/*
 * Queues the platform's events and hands them out once a frame. Post appends; Dispatch resets the
 * values of the last frame, then feeds the queue in order to the overloads of Take, which update
 * the polled state and drive the pointer and the keyboard focus. The getters read what the latest
 * Dispatch left, so it has to run before the code that polls.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/base/faults.h"
#include "engine/input/pointer.h"

namespace fc {
namespace {

struct ThisFrame {
    Vec2 pointerDelta{0};
    Vec2 wheelDelta{0};
    bool wasPressed = false;
    bool wasReleased = false;
};

struct {
    std::deque<InputEvent> queue;
    ThisFrame frame;
    std::vector<Touch> touches;
    std::set<Key> heldKeys;
    KeyboardFocus* focus = nullptr;
} state;

void Take(const PointerInput& input) {
    Pointer& pointer = Pointer::Get();
    // A press may land far from the last position, as a finger does, and that jump is no movement.
    if (input.type != PointerInput::Type::Press) state.frame.pointerDelta += input.position - pointer.Position();
    // Moving comes first because it refreshes the hovered control, which Press and Release then
    // act on.
    pointer.Move(input.position);
    if (input.type == PointerInput::Type::Press) {
        state.frame.wasPressed = true;
        pointer.Press();
    } else if (input.type == PointerInput::Type::Release) {
        state.frame.wasReleased = true;
        pointer.Release();
    }
}

void Take(const WheelInput& input) {
    state.frame.wheelDelta += input.notches;
    Pointer::Get().Wheel(input.notches);
}

void Take(const KeyInput& input) {
    if (!input.isDown) {
        state.heldKeys.erase(input.key);
        return;
    }
    state.heldKeys.insert(input.key);
    if (state.focus) state.focus->OnKey(input.key);
}

void Take(const TextInput& input) {
    if (state.focus) state.focus->OnText(input);
}

void Take(const Touch& input) {
    const auto known = std::ranges::find(state.touches, input.finger, &Touch::finger);
    if (known == state.touches.end()) return state.touches.push_back(input);
    // Several events in one frame add up: from 10 to 14 and then to 20 gives 4 + 6 = 10.
    known->delta += input.position - std::exchange(known->position, input.position);
    // A new touch stays Began for its whole first frame even if it moves, so pollers do not miss
    // it; an end overrides that.
    if (known->phase != Touch::Phase::Began || input.phase == Touch::Phase::Ended) known->phase = input.phase;
}

bool IsMove(const InputEvent& event) {
    const auto* input = std::get_if<PointerInput>(&event);
    return input && input->type == PointerInput::Type::Move;
}

}  // namespace

// Replacing a waiting move loses no distance, since the delta counts from the pointer's last
// handled position: from 0, moves to 5 and 9 still give 9. A move behind another kind of event is
// kept, which preserves the order.
void Input::Post(InputEvent event) {
    // A mouse reports far more often than we draw, and each move costs a search of the scene.
    if (IsMove(event) && !state.queue.empty() && IsMove(state.queue.back())) state.queue.pop_back();
    state.queue.push_back(std::move(event));
}

Vec2 Input::PointerPosition() { return Pointer::Get().Position(); }

bool Input::IsPointerHeld() { return Pointer::Get().IsHeld(); }

Vec2 Input::PointerDelta() { return state.frame.pointerDelta; }

bool Input::WasPointerPressed() { return state.frame.wasPressed; }

bool Input::WasPointerReleased() { return state.frame.wasReleased; }

Vec2 Input::WheelDelta() { return state.frame.wheelDelta; }

const std::vector<Touch>& Input::Touches() { return state.touches; }

bool Input::IsKeyHeld(Key key) { return state.heldKeys.contains(key); }

KeyboardFocus* Input::Focus() { return state.focus; }

void Input::SetFocus(KeyboardFocus* focus) {
    // The new focus is in place before the old one hears of its loss. Setting the same focus again
    // notifies nobody.
    KeyboardFocus* previous = std::exchange(state.focus, focus);
    if (previous && previous != focus) previous->OnFocusLost();
}

void Input::Dispatch() {
    state.frame = {};
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.finger, Touch::Phase::Stationary, touch.position};

    // What follows a release waits for the next frame, so that it meets the scene as the click has left it.
    while (!state.queue.empty() && !state.frame.wasReleased) {
        const InputEvent event = std::move(state.queue.front());
        // The event leaves the queue before it is handled, so a handler that throws does not meet
        // it again.
        state.queue.pop_front();
        Faults::Contain([&] { std::visit([](const auto& input) { Take(input); }, event); });
    }
}

void Input::Reset() {
    state = {};
    Pointer::Get() = {};
}

}  // namespace fc
