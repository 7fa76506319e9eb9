/*
 * Drives small motions and touch rules, each widget on its own. TextScroll runs on a timer,
 * DropShadowAnim on frames, and GiftBox on a chain in which each finished move starts the next.
 * VRZDrag passes drags on, and TabLabel follows its toggle.
 */
#include "screens/management/widgets/small_widgets.h"

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace fc {
namespace {

constexpr float kMarqueeTick = 0.01f;
constexpr float kMarqueeStep = 3;
constexpr float kMarqueeReach = 496;

constexpr Rect kGiftBounds{{-25.64f, -1.98f}, {25.64f, 3.77f}};
constexpr float kGiftMoveSeconds = 0.05f;

constexpr Color kTabOn = Color::Bytes(200, 200, 50);
constexpr Color kTabOff = Color::Bytes(217, 213, 213);

}  // namespace

void TextScroll::OnFirstFrame() {
    pos = Self().anchoredPosition;
    Every(kMarqueeTick, [this] {
        // From 496, 331 steps lead to -497, and the next tick jumps back to 496.
        pos.x = pos.x > -kMarqueeReach ? pos.x - kMarqueeStep : kMarqueeReach;
        Self().anchoredPosition = pos;
    });
}

void DropShadowAnim::OnFrame() {
    // With a period of 2, the swing is 1 at 0.5 seconds and -1 at 1.5.
    const float swing = static_cast<float>(std::sin(2 * std::numbers::pi * Time::UnscaledNow() / period));
    const float angle = swing * maxAngle * kRadiansPerDegree;
    Self().SetLocalPosition(radius * Vec2(std::sin(angle), -std::cos(angle)));
}

void DropShadowAnim::DeclareFields(Fields& fields) {
    fields("radius", radius);
    fields("maxAngle", maxAngle);
    fields("period", period);
}

void VRZDrag::OnFirstFrame() {
    if (const auto parent = Self().Parent()) anotherScrollRect = parent->TryGetInParents<ScrollView>();
    if (anotherScrollRect) thisRaycast = Self().TryGet<Image>();
}

// False without a list around the button, which is why the drag handlers use the handle unchecked.
bool VRZDrag::TakesDrag(Vec2 /*way*/) const { return static_cast<bool>(anotherScrollRect); }

void VRZDrag::OnDragBegin(const PointerEvent& event) {
    anotherScrollRect->OnDragBegin(event);
    // Stays off until the drag ends; OnDisable also turns it on again, should the button be
    // disabled midway.
    CatchTouches(false);
}

void VRZDrag::OnDrag(const PointerEvent& event) { anotherScrollRect->OnDrag(event); }

void VRZDrag::OnDragEnd(const PointerEvent& event) {
    anotherScrollRect->OnDragEnd(event);
    CatchTouches(true);
}

void VRZDrag::CatchTouches(bool catches) const {
    if (thisRaycast) thisRaycast->blocksTouches = catches;
}

void GiftBox::OnFirstFrame() {
    go = true;
    GiftFloat();
}

void GiftBox::GiftFloat() {
    if (!go) {
        Self().Hide();
        return;
    }
    Object& gift = Find("gift");
    const Vec2 place = gift.LocalPosition();
    for (const int axis : {0, 1}) {
        // The sign is set, not flipped, so a gift past the edge keeps heading inward: at x = 25.7
        // a step of 0.1 becomes -0.1.
        if (place[axis] <= kGiftBounds.min[axis]) vec[axis] = std::abs(vec[axis]);
        if (place[axis] >= kGiftBounds.max[axis]) vec[axis] = -std::abs(vec[axis]);
    }
    Animate().LocalMove(gift, place + vec, kGiftMoveSeconds).OnComplete([this] { GiftFloat(); });
}

void TabLabel::OnCreate() {
    const auto colour = [this](bool isOn) { Find<Text>("Label").color = isOn ? kTabOn : kTabOff; };
    // The event tells of changes, so the first colour is set by hand.
    colour(Get<Toggle>().IsOn());
    Get<Toggle>().onValueChanged.Add(*this, colour);
}

}  // namespace fc
