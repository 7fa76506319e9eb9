/// Ends the spirit-ball game: it shows the balls that were caught, and adds their bonus to the making.
#pragma once

#include "engine/scene/component.h"
#include "tables/records.h"

namespace fc {

class BallCollectionEndWin : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    void Confirm() const;

    MonstereakInfo bonuses;
};

}  // namespace fc
