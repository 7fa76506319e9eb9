/// The overlay of a test build, with the frame rate and the version. It stays out of the registry.
#pragma once

#include "framework/registry.h"

namespace fc {
class Text;
}

namespace fc::framework {

/// Publishes the mean frame rate once an interval, and on its very first update.
class FpsCounter {
public:
    explicit FpsCounter(float updateInterval);

    void Update(float elapsedSeconds, float realElapsedSeconds);
    float CurrentFps() const { return currentFps; }

private:
    float updateInterval = 0;
    float currentFps = 0;
    int frames = 0;
    float accumulator = 0;
    float timeLeft = 0;
};

class DebugComponent : public BrennicFrameworkComponent {
private:
    static constexpr float kFpsInterval = 0.5f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Handle<Text> fps;
    Handle<Text> version;
    FpsCounter fpsCounter{kFpsInterval};
};

}  // namespace fc::framework
