/// The map of the plan's first step, and the zones on it.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

/// Empty for a zone that has no landmark.
Sprite ZonePicture(const std::string& tarkingdomName);

/// A zone's button. The digits of its name are the zone's row.
class BtnTarAttributes : public Component {
public:
    void ImageUpdate();

    void DeclareFields(Fields& fields) override;

    std::string tarkingdomName;

private:
    void OnCreate() override;
    void OnEnable() override { ImageUpdate(); }
    void OnFrame() override;

    /// The gate that turns over the last zone once that is unlocked; other zones have none.
    Handle<Object> vGate;
};

class TarMap : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    /// An unlocked zone is chosen for the plan; a locked one opens the zone window.
    static void OnClick(const BtnTarAttributes& zone);
};

}  // namespace fc
