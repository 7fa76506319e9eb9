/*
 * Keeps track of the enabled cameras, fits screen canvases to the screen, and builds from these
 * the transforms from an object's units to screen pixels. Which path applies is decided by the
 * canvas nearest the root: if it is a screen canvas, its own scale and position already give
 * pixels, otherwise the main camera's transform is put in front.
 */
#include "engine/graphics/canvas.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/fields.h"

namespace fc {
namespace {

std::vector<Handle<Camera>> cameras;

// Asks the ancestors first, so the canvas nearest the root wins and the object's own counts only
// when no ancestor has one.
Handle<Canvas> OutermostCanvas(const Object& object) {
    const auto parent = object.Parent();
    const auto outer = parent ? OutermostCanvas(*parent) : nullptr;
    return outer ? outer : object.TryGet<Canvas>();
}

}  // namespace

Handle<Camera> Camera::Main() { return cameras.empty() ? nullptr : cameras.back(); }

Affine Camera::WorldToScreen() {
    const auto camera = Main();
    // The view is twice the orthographic size high: 1920 pixels at size 5 make 1920 / 10 = 192
    // pixels per unit.
    const float pixelsPerUnit = Screen::Height() / (2 * (camera ? camera->orthographicSize : kUsualSize));
    const Affine eye =
        camera ? Affine::From(camera->Self().WorldPosition(), Vec2(1), camera->Self().rotation) : Affine();
    return Affine::From(Screen::Size() / 2.0f, Vec2(pixelsPerUnit)) * eye.Inverse();
}

void Camera::DeclareFields(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("background", background);
}

void Camera::OnEnable() { cameras.emplace_back(this); }

// Erases from any place in the list, so when the main camera goes, the one enabled before it takes
// over again.
void Camera::OnDisable() { std::erase(cameras, this); }

void Canvas::SetMatch(float value) {
    match = Clamp01(value);
    FitToScreen();
}

void Canvas::DeclareFields(Fields& fields) {
    fields("referenceSize", referenceSize);
    fields("match", match);
    fields("sortingOrder", sortingOrder);
    fields("inWorld", inWorld);
}

// Before everything else, so that whatever measures a window at its creation finds the true size.
int Canvas::StepOrder() const { return std::numeric_limits<int>::min(); }

void Canvas::OnCreate() {
    FitToScreen();
    Screen::Resized().Add(*this, [this] { FitToScreen(); });
}

void Canvas::FitToScreen() {
    if (inWorld || OutermostCanvas(Self()) != this) return;
    const Vec2 ratio = Screen::Size() / referenceSize;
    // Equals ratio.x^(1 - match) * ratio.y^match. With ratios 2 and 1 and match 0.5 the scale is
    // about 1.41, between the two.
    const float scale = ratio.x * std::pow(ratio.y / ratio.x, match);
    Self().scale = Vec2(scale);
    // Dividing by the scale makes the scaled canvas cover the screen exactly, whatever the match.
    Self().SetSize(Screen::Size() / scale);
    Self().SetWorldPosition(Screen::Size() * Self().pivot);
}

void CanvasGroup::DeclareFields(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksTouches", blocksTouches);
}

Affine ToScreen(const Object& object) {
    const auto canvas = OutermostCanvas(object);
    return canvas && !canvas->inWorld ? object.ToWorld() : Camera::WorldToScreen() * object.ToWorld();
}

float ScreenPixelsPerReferencePixel(const Object& object) {
    const auto canvas = OutermostCanvas(object);
    if (!canvas || canvas->inWorld) return Camera::WorldToScreen().Scale().y / kPixelsPerUnit;
    // Corrects for a canvas with another reference width: one of 2160 at scale 0.5 gives 0.5 *
    // 2160 / 1080 = 1.
    return canvas->Self().scale.y * canvas->referenceSize.x / Screen::kReferenceSize.x;
}

}  // namespace fc
