#include "engine/engine.h"

#include "engine/addressed_assets.h"
#include "engine/base/faults.h"
#include "engine/input/input.h"
#include "engine/resources.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/widgets/layouts.h"

namespace fc {
namespace {

constexpr float kFramesPerSecond = 30;

Devices currentDevices;
std::vector<Action> atEnd;
Vec2 screenSize = Screen::kReferenceSize;
float topInset = 0;

}  // namespace

Engine::Engine(Devices devices) {
    currentDevices = devices;
    Application::Get() = {};
    // A run starts with no faults, as a process does. Those of the run before stay listed until here, the faults of
    // its end included, so that whoever ran it can still read them.
    Faults::Clear();
}

Engine::~Engine() {
    Scene::Reset();
    Input::Reset();
    Routines::Reset();
    Timers::Reset();
    Tweens::Reset();
    Time::Reset();
    AddressedAssets::Reset();
    Resources::Clear();
    for (const Action& step : std::exchange(atEnd, {})) Faults::Contain(step);
    currentDevices = {};
    screenSize = Screen::kReferenceSize;
    topInset = 0;
}

void Engine::Step(float seconds) {
    const int fixedSteps = Time::BeginFrame(seconds);
    AddressedAssets::CompleteLoads();
    Scene::RunFirstFrames();
    Input::Dispatch();
    Scene::RunFirstFrames();
    for (int i = 0; i < fixedSteps; ++i) Scene::RunFixedSteps();
    Scene::RunFrames();
    Timers::Advance(seconds);
    Routines::Advance();
    Tweens::Advance();
    // Whatever opened during this frame is filled and arranged before it is first drawn.
    Scene::RunFirstFrames();
    Arranger::RebuildAll();
    Scene::RunLateFrames();
    Scene::EndFrame();
}

void Engine::Run(float seconds) {
    for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) Step(1 / kFramesPerSecond);
}

void Engine::SetFocus(bool hasFocus) { Scene::NotifyFocus(hasFocus); }

void Engine::NotifyQuit() {
    Scene::NotifyFocus(false);
    Scene::NotifyQuit();
}

const Devices& Engine::CurrentDevices() { return currentDevices; }

void Engine::AtEnd(Action step) { atEnd.push_back(std::move(step)); }

Application& Application::Get() {
    static Application application;
    return application;
}

void Application::Fail(std::string message) {
    if (failure.empty()) failure = std::move(message);
    Quit();
}

Vec2 Screen::Size() { return screenSize; }

Rect Screen::SafeArea() { return {Vec2(0), screenSize - Vec2(0, topInset)}; }

void Screen::SetSize(Vec2 size) {
    size = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    if (std::exchange(screenSize, size) != size) Resized()();
}

void Screen::SetTopInset(float pixels) { topInset = pixels; }

Event<>& Screen::Resized() {
    static Event<> resized;
    return resized;
}

}  // namespace fc
