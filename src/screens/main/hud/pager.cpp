#include "screens/main/hud/pager.h"

#include "engine/graphics/graphic.h"
#include "engine/scene/fields.h"
#include "engine/widgets/scroll_view.h"

namespace fc {
namespace {

constexpr float kSnapSeconds = 0.2f;
/// The part of a page that a swipe must cover to turn it; a notch of the wheel is enough.
constexpr float kSwipeToTurn = 0.1f;
constexpr float kOtherDotsAlpha = 0.35f;

}  // namespace

void Pager::DeclareFields(Fields& fields) { fields("dots", dots); }

void Pager::OnCreate() {
    View().onDragBegin.Add(*this, [this] { turn.Kill(); });
    View().onDragEnd.Add(*this, [this] { Snap(); });
}

ScrollView& Pager::View() const { return Get<ScrollView>(); }

float Pager::PageWidth() const { return View().content->Parent()->Size().x; }

Tween Pager::TurnTo(int newPage, float seconds) {
    JumpTo(newPage);
    const Vec2 place{-PageWidth() * static_cast<float>(page), 0};
    return turn = Animate().AnchoredMove(*View().content, place, seconds);
}

void Pager::JumpTo(int newPage) {
    turn.Kill();
    page = newPage;
}

void Pager::SetSwipeable(bool isSwipeable) const { View().horizontal = isSwipeable; }

void Pager::Snap() {
    const float swiped = -View().content->anchoredPosition.x / PageWidth() - static_cast<float>(page);
    const int step = (swiped > kSwipeToTurn) - (swiped < -kSwipeToTurn);
    TurnTo(std::clamp(page + step, 0, dots->ChildCount() - 1), kSnapSeconds);
}

void Pager::OnFrame() {
    // Placed every frame, since the width of a page follows the window's.
    if (!turn.IsRunning() && !View().IsDragging()) {
        View().content->anchoredPosition.x = -PageWidth() * static_cast<float>(page);
    }
    dots->SetActive(View().horizontal);
    for (int i = 0; i < dots->ChildCount(); ++i)
        dots->Child(i).Get<Graphic>().color.a = i == page ? 1 : kOtherDotsAlpha;
}

}  // namespace fc
