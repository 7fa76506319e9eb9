/*
 * Shows frame rate and version in test builds and hides itself in others. The rate is counted in
 * unscaled time, so slowing or pausing the game doesn't distort it.
 */
#include "framework/device/debug_component.h"

#include "common/log.h"
#include "engine/time/clock.h"
#include "engine/widgets/text.h"
#include "framework/build_configuration.h"

namespace fc::framework {

FpsCounter::FpsCounter(float updateInterval) : updateInterval(std::max(updateInterval, 0.0f)) {
    // The name means the parameter here, not the clamped member: -1 is logged, and the member
    // becomes 0, which publishes on every update.
    if (updateInterval <= 0) Log::Error("Update interval is invalid.");
}

void FpsCounter::Update(float /*elapsedSeconds*/, float realElapsedSeconds) {
    ++frames;
    accumulator += realElapsedSeconds;
    timeLeft -= realElapsedSeconds;
    if (timeLeft > 0) return;
    currentFps = accumulator > 0 ? static_cast<float>(frames) / accumulator : 0;
    frames = 0;
    accumulator = 0;
    // Adding keeps the overshoot: 0.02 s too late leaves 0.48 s of a 0.5 s interval.
    timeLeft += updateInterval;
}

void DebugComponent::OnCreate() {
    const auto build = BuildConfiguration::Instance();
    // Leaves the texts empty, so the frame methods below, which use them unchecked, may run only
    // while the overlay is shown.
    if (!build || !build->buildForTest) return Self().Hide();
    fps = Find<Text>("Canvas/Fps");
    version = Find<Text>("Canvas/Version");
}

void DebugComponent::OnFirstFrame() {
    const BuildConfiguration build = BuildConfiguration::Instance().value();
    version->Set(fmt::format("{0}.{1}.{2}", build.mainVer, build.subVer, build.buildVer));
}

void DebugComponent::OnFrame() {
    fpsCounter.Update(Time::Delta(), Time::UnscaledDelta());
    fps->Set(fmt::format("{:.1f}", fpsCounter.CurrentFps()));
}

}  // namespace fc::framework
