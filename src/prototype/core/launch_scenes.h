/// The two small scenes that lead into the prototype's own.
#pragma once

#include "engine/scene/component.h"

namespace fc::prototype {

inline constexpr char kGameScene[] = "MainTest";

/// Waits for its new-game button.
class LogoScene : public Component {
    void OnFirstFrame() override;
};

/// Goes on by itself.
class SplashScene : public Component {
public:
    void MainSceneLoad();
    void DeclareFields(Fields& fields) override;

private:
    void OnFirstFrame() override { MainSceneLoad(); }
    Routine LoadAfterDelay();
};

}  // namespace fc::prototype
