/// Two things that a whole layer can do: shake, and stay behind the others.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class UIRootShake : public Component {
public:
    static inline Handle<UIRootShake> instance;

    void Shake() const {
        constexpr float kSeconds = 5;
        Animate().ShakePosition(Self(), kSeconds, {.strength = 3}).SetEase(Ease::InSine);
    }

private:
    void OnCreate() override { instance = this; }
};

class KeepFirstLayer : public Component {
private:
    void OnFrame() override { Self().SetAsFirstSibling(); }
};

}  // namespace fc
