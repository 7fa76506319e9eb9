/// The base of the windows that show one entry of a list at a time.
#pragma once

#include "prototype/windows/window.h"

namespace fc::prototype {

class Sorcerer;

class CarouselWindow : public Window {
protected:
    void OnEnable() override { SorcererUIUpdate(); }

    /// Wires the page's "btnLeft" and "btnRight", which wrap around the ends.
    void WireArrows(const Object& page);
    /// Keeps the selection within the list, and shows it. An empty list leaves the view as it is.
    void SorcererUIUpdate();
    int Selected() const { return selected; }

private:
    virtual int EntryCount() const = 0;
    virtual void ShowEntry(int index) = 0;

    void Step(int way);

    int selected = 0;
};

/// One that goes through the staff.
class StaffCarouselWindow : public CarouselWindow {
protected:
    /// The page holds the arrows, and "ImgSorcerer" with its "textSorcererName".
    void UsePage(Object& carouselPage);

    Handle<Sorcerer> curSorcerer;

private:
    int EntryCount() const override;
    void ShowEntry(int index) override;

    Handle<Object> page;
};

}  // namespace fc::prototype
