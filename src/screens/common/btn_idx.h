/// The numbers that a button stands for: a method's index in the plan, or a picture's and its race's in a gallery.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class BtnIdx : public Component {
public:
    int btnIdx = 0;
    int mRaceIdx = 0;
};

}  // namespace fc
