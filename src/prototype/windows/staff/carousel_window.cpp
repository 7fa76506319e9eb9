/*
 * Moves a selection through a list whose length the derived class reports, and has that class draw
 * the selected entry. The length is asked for afresh at each step, so the list may shrink between
 * clicks. The staff version also remembers the member on show for its derived windows.
 */
#include "prototype/windows/staff/carousel_window.h"

#include "engine/widgets/text.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/sorcerer_manager.h"

namespace fc::prototype {

void CarouselWindow::WireArrows(const Object& page) {
    OnClick(page.Find("btnLeft"), "左换人", [this] { Step(-1); });
    OnClick(page.Find("btnRight"), "右换人", [this] { Step(1); });
}

void CarouselWindow::Step(int way) {
    // Adding the count keeps the left step from going negative: with 3 entries, 0 - 1 + 3 gives 2,
    // the last one.
    if (const int count = EntryCount(); count > 0) selected = (selected + way + count) % count;
    SorcererUIUpdate();
}

void CarouselWindow::SorcererUIUpdate() {
    // After a list shrinks to 2, a selection of 4 becomes 1. For an empty list the inner minimum
    // is -1, which is raised to 0.
    selected = std::max(0, std::min(selected, EntryCount() - 1));
    if (EntryCount() > 0) ShowEntry(selected);
}

void StaffCarouselWindow::UsePage(Object& carouselPage) {
    page = carouselPage;
    WireArrows(carouselPage);
}

int StaffCarouselWindow::EntryCount() const { return SorcererManager::Instance().Count(); }

void StaffCarouselWindow::ShowEntry(int index) {
    curSorcerer = SorcererManager::Instance().Staff().at(index);
    page->Find<SpriteGraphic>("ImgSorcerer").sprite = curSorcerer->Picture();
    page->Find<Text>("ImgSorcerer/textSorcererName").Set(curSorcerer->name);
}

}  // namespace fc::prototype
