/// Shows its object's children while a text is blank or a list is short of rows, so that no field looks forgotten.
#pragma once

#include "engine/scene/component.h"

namespace fc {
class Text;
}

namespace fc::prototype {

class EmptyHint : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnLateFrame() override;

    // One of these two is set.
    Handle<Text> text;
    Handle<Object> list;
    /// With so many rows the list no longer counts as empty.
    int enoughRows = 1;
};

}  // namespace fc::prototype
