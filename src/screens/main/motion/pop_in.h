/// Makes its object spring up to full size whenever it appears.
#pragma once

#include "engine/scene/fields.h"

namespace fc {

class PopIn : public Component {
public:
    void DeclareFields(Fields& fields) override {
        fields("from", from);
        fields("seconds", seconds);
    }

private:
    void OnEnable() override {
        growth.Kill();
        Self().scale = Vec2(from);
        growth = Animate().Scale(Self(), 1, seconds).SetEase(Ease::OutBack);
    }

    /// The scale at which it starts.
    float from = 0.88f;
    float seconds = 0.2f;
    Tween growth;
};

}  // namespace fc
