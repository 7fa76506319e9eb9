/*
 * Fills one dialog in two forms, which the go label tells apart. The owner calls Show to copy the
 * scroll and bring the dialog to the front, then InitOrUpdateText for the words and buttons.
 */
#include "screens/management/staff/go_to_select_bar.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/management/staff/hiring_tutorial.h"

namespace fc {
namespace {

constexpr Vec2 kGoBesideNo{150, -250};
constexpr Vec2 kGoAlone{0, -250};

}  // namespace

void GoToSelectBar::Show(const Object& scroll) const {
    Object& place = Find("Frame/Place");
    place.Get<Image>().sprite = scroll.Get<Image>().sprite;
    // Without this the copy made by the previous Show would stay under the new one.
    place.DestroyChildren();
    Object& writing = scroll.Find("Text").Clone(place);
    // A folded scroll has its writing at alpha 0, and the clone must be readable whatever state it
    // was copied in.
    writing.Get<CanvasGroup>().alpha = 1;
    for (const char* smallPrint : {"Hint", "Running"}) writing.Find(smallPrint).Hide();
    Self().Show();
    Self().SetAsLastSibling();
}

void GoToSelectBar::InitOrUpdateText(const std::string& firstLine, const std::string& secondLine,
                                     const std::string& goLabel) const {
    // An empty label means the question: both buttons show, with go moved aside. "前去选择" gives the
    // result form, where go stands alone in the middle.
    const bool isConfirm = goLabel.empty();
    Find<Text>("Frame/Ribbon/Text").Set(isConfirm ? Tr("招 聘") : Tr("招聘结果"));
    Find<Text>("Frame/textContent1").Set(firstLine);
    Find<Text>("Frame/textContent2").Set(secondLine);

    Object& go = GoButton().Self();
    go.Find<Text>("Text").Set(isConfirm ? Tr("好的") : goLabel);
    go.SetLocalPosition(isConfirm ? kGoBesideNo : kGoAlone);
    NoButton().Self().SetActive(isConfirm);
    GuideHiringTo(Find<RectMaskControl>("Mask"), go);
}

Button& GoToSelectBar::GoButton() const { return Find<Button>("Frame/btnGo"); }

Button& GoToSelectBar::NoButton() const { return Find<Button>("Frame/btnNo"); }

}  // namespace fc
