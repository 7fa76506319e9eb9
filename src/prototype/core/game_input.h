/// The pointer as the camera's pan sees it: a mouse, or exactly one finger.
#pragma once

#include "engine/input/input.h"

namespace fc::prototype {

struct PlatformUtil {
    /// True on phones; a desktop is never one.
    static inline bool isTouchDevice = false;
};

class IGameInput {
public:
    virtual ~IGameInput() = default;

    virtual bool IsClickDown() const = 0;
    virtual bool IsClickUp() const = 0;
    virtual bool IsClicking() const = 0;
    virtual bool HasTouch() const = 0;
    virtual bool IsMove() const = 0;
    virtual int TouchCount() const = 0;
    virtual Vec2 MousePos() const = 0;
};

class PCGameInput : public IGameInput {
public:
    /// Where the camera may stand.
    static constexpr Rect kEdges{{20.2f, 7.6f}, {38.3f, 21.6f}};
    /// Scales a touch pan, and is what a glide loses in a second.
    static constexpr float kCameraMoveSpeed = 0.5f;
    /// A glide ends below this step.
    static constexpr float kEdgeWith = 0.5f;

    bool IsClickDown() const override { return Input::WasPointerPressed(); }
    bool IsClickUp() const override { return Input::WasPointerReleased(); }
    bool IsClicking() const override { return Input::IsPointerHeld(); }
    bool HasTouch() const override { return true; }
    bool IsMove() const override { return Input::IsPointerHeld(); }
    int TouchCount() const override { return 1; }
    Vec2 MousePos() const override { return Input::PointerPosition(); }
};

class SingleTouchGameInput : public IGameInput {
public:
    bool IsClickDown() const override { return IsOnlyTouch(Touch::Phase::Began); }
    bool IsClickUp() const override { return IsOnlyTouch(Touch::Phase::Ended); }
    bool IsClicking() const override { return IsOnlyTouch(Touch::Phase::Stationary); }
    bool HasTouch() const override { return TouchCount() > 0; }
    bool IsMove() const override { return IsOnlyTouch(Touch::Phase::Moved); }
    int TouchCount() const override { return static_cast<int>(Input::Touches().size()); }
    Vec2 MousePos() const override {
        return TouchCount() == 1 ? Input::Touches().front().position : Input::PointerPosition();
    }

private:
    bool IsOnlyTouch(Touch::Phase phase) const { return TouchCount() == 1 && Input::Touches().front().phase == phase; }
};

}  // namespace fc::prototype
