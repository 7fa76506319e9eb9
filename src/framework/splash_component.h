/// Covers the screen from the load of the scene until the boot hides it. It also starts the advert back end.
#pragma once

#include "framework/registry.h"

namespace fc {
class Canvas;
}

namespace fc::framework {

class SplashComponent : public BrennicFrameworkComponent {
public:
    /// Runs once a run of the game, before the first scene, and starts from nothing that an earlier run left. Throws
    /// for a back end that is not supported.
    static void InitAds();
    /// True once a plugin back end has been started; the advert network never sets it.
    static inline bool adInitSuccess = false;

    void HideSplash();

private:
    void OnCreate() override;

    Handle<Canvas> canvas;
};

}  // namespace fc::framework
