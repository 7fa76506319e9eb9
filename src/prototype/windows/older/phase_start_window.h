/// A stop of the older making flow: one chosen staff member works alone on the total that its vocation is about.
#pragma once

#include <optional>

#include "prototype/windows/staff/carousel_window.h"

namespace fc::prototype {

class PhaseStartWindow : public StaffCarouselWindow {
public:
    /// The closing message repeats the last points, which do not count again.
    void ContributionUpdate(std::optional<int> points, bool isDone);
    void TitleUpdate(std::string title) const;

private:
    void OnCreate() override;

    void Confirm() const;

    /// The phase windows made so far.
    static inline size_t startCount = 0;

    int total = 0;
};

}  // namespace fc::prototype
