/// What fits the world and the windows to the shape of the screen.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace fc {

class Camera;

/// Widens the view of the camera on its object on a very tall screen.
class CameraAdapter : public Component {
private:
    void OnCreate() override;
    void Fit() const;
};

/// Scales the canvas on its object more by the height on a wide screen than on a tall one.
class CanvasAdaption : public Component {
private:
    int StepOrder() const override { return -2; }
    void OnCreate() override;
    void Fit() const;
};

/// Shrinks a scene that is drawn past the reference size until its reference part fits the canvas, so that a wide or a
/// very tall screen cuts only what bleeds past it.
class FitReferenceInView : public Component {
private:
    void OnCreate() override;
    void Fit() const;
};

/// How the screen compares with the reference size of the object named "Canvas".
struct Scale2D {
    /// The scales at which the reference rectangle covers the screen, and fits inside it.
    static inline float outScreenScale = 1;
    static inline float intScreenScale = 1;
    static inline float resAspect = 1;
    /// The main camera's view in world units.
    static inline Vec2 cameraSize{0};

    static void Init();
};

/// Follows the point between two fingers, about which a pinch would zoom.
class TouchCameraSize : public Component {
public:
    void DeclareFields(Fields& fields) override;

    float zoomFactor = 1000;
    float maxScale = 2;
    float minScale = 0.5f;
    /// The main camera unless another is set.
    Handle<Camera> eyeCamera;
    /// An optional box for the view to stay in, and its corners in the world.
    Handle<Object> Bounds;
    Vec2 minVec3{0};
    Vec2 maxVec3{0};

    Touch oldTouch1;
    Touch oldTouch2;
    Vec2 touchCenter{0};
    Vec2 worldCenter{0};

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace fc
