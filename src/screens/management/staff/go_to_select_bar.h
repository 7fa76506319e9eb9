/// The dialog of a recruitment: first it asks whether to start, later it announces the applicants. Each recruitment
/// window has one of its own, and handles its buttons.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fc {

class GoToSelectBar : public Component {
public:
    /// Comes to the front with a small copy of a place's scroll.
    void Show(const Object& scroll) const;
    /// Without a label for the go button it takes the confirm form, with one the result form.
    void InitOrUpdateText(const std::string& firstLine, const std::string& secondLine,
                          const std::string& goLabel = {}) const;

    Button& GoButton() const;
    Button& NoButton() const;
};

}  // namespace fc
