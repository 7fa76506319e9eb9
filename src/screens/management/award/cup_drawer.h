/// One cup in the records window: how often the player has won its award, and with what value.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Text;

class CupDrawer : public Component {
public:
    void InitOrUpdate();

    void DeclareFields(Fields& fields) override;

private:
    void OnEnable() override { InitOrUpdate(); }

    /// 1 most kills, 2 strongest attributes, 3 best charm, 4 fewest kills.
    int cupIdx = 0;
    /// These four show only once the cup has been won.
    Handle<Text> textRewardNum;
    Handle<Text> textTopNum;
    Handle<Object> rewordName;
    Handle<Object> rewordImage;
    /// Stands in their place until then.
    Handle<Object> vacancy;
};

}  // namespace fc
