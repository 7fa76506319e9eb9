/// A zone as a scene component. The game keeps its zones in the zone table and places none of these.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "tables/enums.h"

namespace fc {

class Tarkingdom : public Component {
public:
    TarkingdomName name = TarkingdomName::Default;
    int population = 0;
    int unlockedProcess = 0;
    std::vector<TarkingdomName> willUnlockList;
};

}  // namespace fc
