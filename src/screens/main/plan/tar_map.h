/// The map of the plan's first step, and the zones on it.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

/// Empty for a zone that has no landmark.
Sprite ZonePicture(const std::string& tarkingdomName);

class TarMap : public Component {
private:
    void OnFrame() override;
};

/// A zone's button. An unlocked zone is chosen for the plan; a locked one opens the zone window.
class BtnTarAttributes : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ImageUpdate(); }
    void OnFrame() override;

    void ImageUpdate();
    void OnClick() const;

    int zoneId = 0;
    /// The gate that turns over the last zone once that is unlocked; other zones have none.
    Handle<Object> vGate;

    std::string tarkingdomName;
};

}  // namespace fc
