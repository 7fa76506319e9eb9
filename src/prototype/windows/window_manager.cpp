/*
 * Makes windows from templates under one root and finds them again by id. OpenWindow reuses a live
 * window or has CreateWindow clone one, then brings it to the front and opens it. Closing merely
 * hides a window, so its contents survive until it is deleted. The bulk closers share Sweep and
 * differ in the rule that gives each id its Fate. Destroyed windows leave empty handles in
 * windList until the next creation, which is why the loops test each handle.
 */
#include "prototype/windows/window_manager.h"

#include "engine/graphics/canvas.h"
#include "prototype/core/resources_manager.h"

namespace fc::prototype {
namespace {

constexpr char kUIRount[] = "UIRoot";
constexpr char kWindowPath[] = "UI/Prefebs/Windows/";

Handle<Object> CopyOfTemplate(const std::string& name, Object* parent) {
    const auto original = ResourcesManager::Instance().GetResource<Template>(name, kWindowPath);
    if (!original) return nullptr;
    Object& copy = original->Clone(parent);
    // The copy bears the plain template name, so it can be looked up by it.
    copy.name = name;
    return copy;
}

bool IsHud(WindowID id) { return id == WindowID::TopWindow || id == WindowID::BottomWindow; }

}  // namespace

void WindowManager::Init() {
    if (!uiRoot) uiRoot = CopyOfTemplate(kUIRount, nullptr);
    uiRoot->KeepAcrossScenes();
    // Each window opened goes in front of the earlier ones, so the order matters: the splash comes
    // last and covers the rest.
    for (const WindowID id :
         {WindowID::TopWindow, WindowID::BottomWindow, WindowID::TipWindow, WindowID::SplashWindow}) {
        OpenWindow(id);
    }
}

Handle<Window> WindowManager::OpenWindow(WindowID id) {
    Handle<Window> window = GetWindow(id);
    if (!window) window = CreateWindow(id);
    if (!window) return nullptr;
    window->Self().SetAsLastSibling();
    window->Open();
    // Runs at each opening, also when a hidden window is shown again.
    if (id == WindowID::CreationDoneWindow) WindowEffect::ScaleAndScrollShow(*window);
    return window;
}

Handle<Window> WindowManager::CreateWindow(WindowID id) {
    const auto object = uiRoot ? CopyOfTemplate(NameOf(id), uiRoot.Get()) : nullptr;
    if (!object) return nullptr;
    auto& window = object->Get<Window>();
    // Set before OnResLoad, so that the hook can already rely on the id, and before OpenWindow
    // calls Open, which chooses by it whether to stop the clock.
    window.windowId = id;
    window.OnResLoad();
    // The one place where handles of destroyed windows are dropped. It is done here, outside any
    // walk over the list.
    std::erase_if(windList, [](const auto& known) { return !known; });
    return windList.emplace_back(window);
}

Handle<Window> WindowManager::GetWindow(WindowID id) const {
    for (const auto& window : windList) {
        if (window && window->windowId == id) return window;
    }
    return nullptr;
}

bool WindowManager::IsShowing(WindowID id) const {
    const auto window = GetWindow(id);
    return window && window->Active();
}

void WindowManager::CloseWindow(WindowID id, bool del) {
    const auto window = GetWindow(id);
    // Deletion goes through Close as well, so it has the same effect on the clock as hiding.
    HideWindow(window);
    if (window && del) window->Self().Destroy();
}

void WindowManager::HideWindow(const Handle<Window>& window) {
    if (window) window->Close();
}

Handle<Canvas> WindowManager::RootCanvas() const { return uiRoot ? uiRoot->TryGet<Canvas>() : nullptr; }

void WindowManager::CloseWindowExceptTopAndBottom() {
    Sweep([](WindowID id) { return IsHud(id) ? Fate::Spared : Fate::Deleted; });
}

void WindowManager::CloseWindowExceptTopAndBottomAndCreations() {
    // Spared windows stay as they are, hidden ones keep their contents for the next OpenWindow,
    // and the rest are deleted. A HatchWindow thus comes back as it was left, whereas a
    // NormalStoreWindow is cloned afresh from its template.
    Sweep([](WindowID id) {
        switch (id) {
            case WindowID::PhaseStartWindow:
            case WindowID::GiveMakeWindow: return Fate::Spared;
            case WindowID::HatchWindow:
            case WindowID::TrainWindow:
            case WindowID::CreationDoneWindow:
            case WindowID::BattleDoneWindow:
            case WindowID::SorcerersWindow: return Fate::Hidden;
            default: return IsHud(id) ? Fate::Spared : Fate::Deleted;
        }
    });
}

void WindowManager::CloseAllWindow() {
    Sweep([](WindowID) { return Fate::Deleted; });
}

void WindowManager::Release() {
    // The windows are children of the root, so they are closed while it still exists.
    CloseAllWindow();
    if (uiRoot) uiRoot->Destroy();
}

// CloseWindow never adds to or removes from windList, and this loop depends on that: erasing there
// would invalidate the iteration. An empty handle counts as spared, since it has no id to ask
// about.
void WindowManager::Sweep(Fate (*fateOf)(WindowID)) {
    for (const auto& window : windList) {
        const Fate fate = window ? fateOf(window->windowId) : Fate::Spared;
        if (fate != Fate::Spared) CloseWindow(window->windowId, fate == Fate::Deleted);
    }
}

void WindowEffect::ScaleAndScrollShow(Window& window) {
    constexpr float kStartScale = 0.1f;
    constexpr float kDegrees = -1080;
    constexpr float kSeconds = 2;

    Object& object = window.Self();
    // The window may be reopened within the two seconds of an earlier entrance. Without this, the
    // old tweens would go on changing the scale and rotation that are reset below.
    Tweens::KillAllOf(object);
    object.scale = Vec2(kStartScale);
    object.rotation = 0;
    window.Animate().Scale(object, 1, kSeconds);
    // -1080 degrees are three whole turns of 360, so setting the rotation to 0 at the end changes
    // nothing on screen.
    window.Animate().Rotate(object, kDegrees, kSeconds).OnComplete([&object] { object.rotation = 0; });
}

void WindowEffect::BounceGoDown(Window& window) {
    constexpr Vec2 kStart{0, 1542};
    constexpr float kSeconds = 0.3f;

    // The window has to be moved up before the tween starts, as the tween runs from the current
    // position to 0.
    window.Self().anchoredPosition = kStart;
    window.Animate().AnchoredMove(window.Self(), Vec2(0), kSeconds).SetEase(Ease::InBounce);
}

}  // namespace fc::prototype
