/// The windows through which staff come and go.
#pragma once

#include "prototype/windows/staff/carousel_window.h"

namespace fc::prototype {

/// The recruiting places. Only the wild land is open; each visit finds two more candidates.
class PreHireWindow : public Window {
    void OnCreate() override;
    void VisitWildLand();
};

/// Goes through the candidates. A hire costs one wage.
class HirePoolWindow : public CarouselWindow {
    void OnCreate() override;
    int EntryCount() const override;
    void ShowEntry(int index) override;

    void Hire();
};

/// The staff menu that the rows of the staff window have replaced.
class SorcererOperationWindow : public Window {
    void OnCreate() override;
};

/// That menu's way of firing.
class FireSorcererWindow : public StaffCarouselWindow {
    void OnCreate() override;
};

}  // namespace fc::prototype
