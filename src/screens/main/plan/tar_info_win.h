/// Tells of one zone and, if it can be invaded, offers it to the plan. The map opens it for locked zones.
#pragma once

#include "engine/scene/component.h"
#include "screens/main/windows/window_roles.h"
#include "tables/records.h"

namespace fc {

class TarInfoWin : public Component, public ZoneInfoScreen {
public:
    void InfoTextUpdate(const TarkingdomInfo& zone) override;

private:
    void OnCreate() override;

    void Confirm();
    void Close();

    TarkingdomInfo tarkingdomInfo;
};

}  // namespace fc
