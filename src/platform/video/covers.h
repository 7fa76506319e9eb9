/// The parts of the screen that opaque things hide, gathered from front to back. Without a graphics card a frame costs
/// what its pixels cost, and a window hides most of several layers.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace fc::platform {

class Covers {
public:
    /// Takes the whole pixels within `rect`, if there are enough of them to be worth it.
    void Add(const Rect& rect);
    /// Rectangles that do not overlap, and hold all of `area` that shows. Valid until the next call.
    const std::vector<Rect>& Uncovered(const Rect& area, const Rect& alsoHidden = {});

private:
    void CutOut(const Rect& cover);

    std::vector<Rect> covers;
    std::vector<Rect> pieces;
};

}  // namespace fc::platform
