/// Fills a text or an image from the static dictionary by a plain key; for an image the value is a picture's path. The
/// keys are listed in assets/texts/static_keys.json.
#pragma once

#include "engine/scene/component.h"

namespace fc {
class Graphic;
}

namespace fc::framework {

class StaticLocalizer : public Component {
public:
    void DoLocalize();
    /// Makes the key from the names of the object's grandparent, its parent and itself.
    void SetKey();

    void DeclareFields(Fields& fields) override;

    /// Unless a layout sets it, the graphic on the same object.
    Handle<Graphic> target;
    std::string key;

private:
    void OnLoaded() override;
    void OnFirstFrame() override;
};

}  // namespace fc::framework
