/// The components that decide where and how a subtree is shown: camera, canvas, group and clip.
#pragma once

#include "engine/base/event.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace fc {

/// Looks at the world from its object's position, with no perspective.
class Camera : public Component {
public:
    static constexpr float kUsualSize = 5;

    /// The camera enabled last.
    static Handle<Camera> Main();
    /// Through the main camera, or with none through one of the usual size at the origin.
    static Affine WorldToScreen();
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreen().Inverse()(point); }
    static float Aspect() { return Screen::Width() / Screen::Height(); }

    void DeclareFields(Fields& fields) override;

    /// Half the height of the view, in world units.
    float orthographicSize = kUsualSize;
    Color background = colors::kBlack;
    /// Raised when the world has been painted, with a painter in world units.
    Event<const Painter&> afterWorld;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A layer of widgets, drawn in tree order. While it is disabled its subtree is neither drawn nor touched.
///
/// The outermost canvas of a subtree covers the screen, scaled from the reference size, unless it is set in the world.
/// Screen canvases with a negative sorting order lie behind the world, the others in front. A canvas inside another
/// only gives its subtree a sorting order of its own.
class Canvas : public Component {
public:
    /// 0 scales by the screen's width, 1 by its height.
    float Match() const { return match; }
    void SetMatch(float value);

    void DeclareFields(Fields& fields) override;
    int StepOrder() const override;

    Vec2 referenceSize = Screen::kReferenceSize;
    int sortingOrder = 0;
    bool inWorld = false;

private:
    void OnCreate() override;
    void FitToScreen();

    float match = 0.5f;
};

/// Fades a subtree, or takes it out of the reach of touches.
class CanvasGroup : public Component {
public:
    void DeclareFields(Fields& fields) override;

    float alpha = 1;
    /// When off, the controls inside act as disabled.
    bool interactable = true;
    /// When off, touches pass through everything inside.
    bool blocksTouches = true;
};

/// Cuts the drawing and the touches of its object's descendants to its rectangle.
class Clip : public Component {};

/// From an object's own units to screen pixels.
Affine ToScreen(const Object& object);
inline Rect ScreenRect(const Object& object) { return ToScreen(object).Bounds(object.LocalRect()); }
/// How many screen pixels a reference pixel takes where the object is shown: a pixel of the 1080 x 1920 screen that
/// its canvas is scaled from, or in the world a 192nd of a unit.
float ScreenPixelsPerReferencePixel(const Object& object);

}  // namespace fc
