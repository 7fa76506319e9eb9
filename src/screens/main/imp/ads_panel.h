/// The window in which an imp makes its offer.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class AdsDemon;

class AdsPanel : public Component {
public:
    void InitAdsPanel(AdsDemon& imp);

private:
    void OnCreate() override;

    Handle<AdsDemon> adsDemon;
};

}  // namespace fc
