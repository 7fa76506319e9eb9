/*
 * Fits cameras, canvases and scenes to the screen's shape. The three fitting components work once
 * on creation and again on each resize, while Scale2D holds what its last Init measured.
 */
#include "screens/main/backdrop/screen_fit.h"

#include "engine/engine.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace fc {

void CameraAdapter::OnCreate() {
    Fit();
    Screen::Resized().Add(*this, [this] { Fit(); });
}

void CameraAdapter::Fit() const {
    constexpr float kTallFrom = 2;
    constexpr float kTallSize = 6;
    // Strictly greater: a screen exactly twice as high as wide keeps the usual size.
    Get<Camera>().orthographicSize = Screen::Height() / Screen::Width() > kTallFrom ? kTallSize : Camera::kUsualSize;
}

void CanvasAdaption::OnCreate() {
    Fit();
    Screen::Resized().Add(*this, [this] { Fit(); });
}

void CanvasAdaption::Fit() const {
    constexpr float kWideFrom = 0.6666667f;
    constexpr float kWideMatch = 0.5f;
    constexpr float kTallMatch = 0.36f;
    // The aspect is width over height: 3:4 gives 0.75 and a match of 0.5, while 9:16 gives 0.5625
    // and 0.36.
    Get<Canvas>().SetMatch(Camera::Aspect() > kWideFrom ? kWideMatch : kTallMatch);
}

void FitReferenceInView::OnCreate() {
    Fit();
    Screen::Resized().Add(*this, [this] { Fit(); });
}

void FitReferenceInView::Fit() const {
    const Vec2 ratio = Self().Parent()->LocalRect().Size() / Screen::kReferenceSize;
    // The 1 keeps the scene from growing: ratios of 1.2 and 0.9 give 0.9, and 1.2 and 1.1 give 1.
    Self().scale = Vec2(std::min({1.0f, ratio.x, ratio.y}));
}

void Scale2D::Init() {
    // The orthographic size is half the view's height, hence the 2.
    cameraSize = 2 * Camera::Main()->orthographicSize * Vec2(Camera::Aspect(), 1);
    const Vec2 reference = Scene::FindByName("Canvas")->Get<Canvas>().referenceSize;
    resAspect = reference.x / reference.y;

    const Vec2 ratio = Screen::Size() / reference;
    outScreenScale = std::max(ratio.x, ratio.y);
    intScreenScale = std::min(ratio.x, ratio.y);
}

void TouchCameraSize::DeclareFields(Fields& fields) {
    fields("eyeCamera", eyeCamera);
    fields("Bounds", Bounds);
}

void TouchCameraSize::OnFirstFrame() {
    if (!eyeCamera) eyeCamera = Camera::Main();
    if (!Bounds) return;
    const Rect box = ScreenRect(*Bounds);
    minVec3 = Camera::ScreenToWorld(box.min);
    maxVec3 = Camera::ScreenToWorld(box.max);
}

void TouchCameraSize::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    // With any other number of fingers the last pair and its centre stay as they were.
    if (touches.size() != 2) return;
    oldTouch1 = touches[0];
    oldTouch2 = touches[1];
    touchCenter = (oldTouch1.position + oldTouch2.position) / 2.0f;
    worldCenter = Camera::ScreenToWorld(touchCenter);
}

}  // namespace fc
