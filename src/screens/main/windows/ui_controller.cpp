// The registry itself: finding, opening and closing windows, the screen shadow and the pause test.
#include "screens/main/windows/ui_controller.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "framework/device/device.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/backdrop/c_root.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/hud/function_buttons.h"
#include "screens/main/hud/top_win.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/motion/how_it_show_up.h"
#include "screens/main/title/connect_win.h"
#include "screens/main/tutorial/guid_win.h"
#include "screens/main/windows/window_rules.h"

namespace fc {
namespace {

constexpr float kSmallestNotch = 100;

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 1000;

// The menu rises from behind the function buttons.
constexpr Vec2 kMenuOpenAt{137, 249};
// The menu opens from -99 but closes down to -245, so closing covers 494 units where opening
// covers 348.
constexpr Vec2 kMenuRisesFrom{137, -99};
constexpr Vec2 kMenuClosedAt{137, -245};
constexpr float kMenuCloseSeconds = 0.2f;

/// Makes room for a notch.
void WindowsAdapter(WindowType type, Object& window) {
    const float inset = framework::Device::Generation::topOffset;
    if (inset < kSmallestNotch || NotchShifts(type) == 0) return;
    // A top inset of 120 and a shift count of 2 lower the window's top edge by 240. Insets under
    // 100 change nothing.
    window.SetOffsetMax({window.OffsetMax().x, -inset * static_cast<float>(NotchShifts(type))});
}

void PlayOnceStarted(AudioSound sound) {
    if (GameController::gameStart) AudioController::PlayUISoundEffect(sound);
}

void WindowOpenSound(WindowType type) {
    if (type == WindowType::IncursionWindow) AudioController::PlayUISoundEffect(AudioSound::UI_Scroll_L);
}

bool IsSpiritBallLying() {
    // Balls are recognised by their object name alone; renaming them would stop the collection
    // from being noticed.
    return std::ranges::any_of(SorcererController::instance->SumPool->Children(),
                               [](const Handle<Object>& child) { return Contains(child->name, "SpBall"); });
}

}  // namespace

void UIController::DeclareFields(Fields& fields) {
    fields("ScreenShadow", ScreenShadow);
    fields("unlistedWindows", unlistedWindows);
    fields("impTemplates", impTemplates);
}

void UIController::OnCreate() {
    // Must come before InitWindows, because WindowOf reaches the registry through this handle.
    instance = this;
    GameController::UIController = this;

    UIRoot = Scene::FindByTag("UIRoot");
    CRootCrl = Scene::FindByTag("CRoot")->Get<CRoot>();
    InitWindows();
}

void UIController::InitWindows() {
    framework::Device::Generation::JudgeDevice();
    for (WindowType type : kWindowTypes) {
        const Handle<Object> window = UIRoot->TryFind(NameOf(type));
        // A window absent from the scene gets no entry, so later lookups yield null and opening or
        // closing it does nothing.
        if (!window) continue;
        windowDic[type] = window;
        WindowsAdapter(type, *window);
    }
    // These lookups need the filled registry, and unlike the loop above they require their windows
    // to exist.
    topBar = WindowOf<TopWin>(WindowType::TopWindow);
    hud = WindowOf<BottomWin>(WindowType::BottomWindow);

    Object& menuMask = hud->BottomFuncBtns().Find("menuMask");
    // The menu leaves the root only after it has been registered; the handle in the registry still
    // finds it under its new parent.
    GetWindow(WindowType::MenuWindow)->SetParent(menuMask);
    menuMask.SetAsFirstSibling();

    for (const Handle<Object>& imp : impTemplates) {
        AdsDemons.emplace_back(imp->Clone(*UIRoot).Get<AdsDemon>());
        // The size is taken after the insertion, so the first imp gets kind 1, not 0.
        AdsDemons.back()->Init(static_cast<ImpKind>(AdsDemons.size()));
        // Behind every window.
        AdsDemons.back()->Self().SetAsFirstSibling();
    }
}

Handle<Object> UIController::GetWindow(WindowType type) const {
    const auto found = windowDic.find(type);
    return found == windowDic.end() ? nullptr : found->second;
}

bool UIController::IsOpen(WindowType type) const {
    const Handle<Object> window = GetWindow(type);
    // Asks the object itself, not the open flag. The two differ while the menu slides shut: its
    // flag falls at once, but the object stays active until the slide ends.
    return window && window->IsActive();
}

Handle<Object> UIController::OpenWindow(WindowType type) {
    const Handle<Object> window = GetWindow(type);
    if (!window) return nullptr;

    if (!IsOverlay(type)) CloseAllWindow();
    // Runs before the window is shown, so that the menu and the hire window already stand at the
    // start of their slide when they appear.
    WindowAnim(type, *window);
    WindowOpenSound(type);
    // First, so that a tip which the window shows as it wakes lies over it.
    BringToFront(type, *window);
    window->Show();
    SetWinActiveStatus(type, true);
    return window;
}

void UIController::WindowAnim(WindowType type, Object& window) {
    if (type == WindowType::PreHireWindow) {
        HowItShowUp::ShowUp(window, kSlideSeconds, kSlideDistance, UISide::Bottom);
    } else if (type == WindowType::MenuWindow) {
        // Stops a closing slide that may still be running; it would pull the menu down again and
        // hide it at its end.
        menuSlide.Kill();
        window.anchoredPosition = kMenuRisesFrom;
        LogError("--({}, {})", window.LocalPosition().x, window.LocalPosition().y);
        menuSlide = Animate().AnchoredMove(window, kMenuOpenAt, kSlideSeconds).SetEase(Ease::OutBounce);
    } else if (type == WindowType::HireWindow) {
        window.SetLocalPosition({kSlideDistance, window.LocalPosition().y});
        Animate().LocalMoveX(window, 0, kSlideSeconds);
    }
}

void UIController::WindowCloseAnim(Object& menu) {
    menuSlide.Kill();
    // Hiding waits for the end of the slide, or the menu would vanish at once. The callback holds
    // a reference, so the menu object must outlive the tween.
    menuSlide = Animate().AnchoredMove(menu, kMenuClosedAt, kMenuCloseSeconds).OnComplete([&menu] { menu.Hide(); });
}

void UIController::BringToFront(WindowType type, Object& window) {
    // The menu lives inside its mask behind the function buttons, so its sibling order is left
    // alone. For other windows the top bar is raised again afterwards, unless the type belongs
    // above it.
    if (type != WindowType::MenuWindow) window.SetAsLastSibling();
    if (!IsAboveTopBar(type)) topBar->Self().SetAsLastSibling();
}

void UIController::CloseWindow(WindowType type) {
    const Handle<Object> window = GetWindow(type);
    if (!window) return;

    if (type == WindowType::MenuWindow) {
        WindowCloseAnim(*window);
    } else {
        PlayOnceStarted(AudioSound::UI_Close);
        window->Hide();
    }
    SetWinActiveStatus(type, false);
}

void UIController::CloseAllWindow() {
    for (WindowType type : kWindowTypes) {
        if (IsKept(type) || !GetWindow(type)) continue;
        // Hides directly, with neither the closing sound nor the menu's slide.
        GetWindow(type)->Hide();
        SetWinActiveStatus(type, false);
    }
}

void UIController::SetWinActiveStatus(WindowType type, bool isActive) {
    // Looks the flag up instead of indexing, so that a type without a flag does not gain one.
    if (const auto flag = openFlags.find(type); flag != openFlags.end()) flag->second = isActive;
}

bool UIController::IsWinActive(WindowType type) const { return openFlags.contains(type) && openFlags.at(type); }

void UIController::ShowScreenShadow(ShadowStep step, WindowType type, float seconds, float alpha) {
    if (step == ShadowStep::Close) PlayOnceStarted(AudioSound::UI_Hide);
    // A brightening still under way from an earlier shadow would otherwise end by hiding this one.
    shadowFadeOut.Kill();
    // Counts overlapping shadows. If a second starts while the first is darkening, the count is 2;
    // the first to finish leaves 1 and keeps the screen dark, and the last reaches 0 and brightens
    // it.
    ++darkeningShadows;
    ScreenShadow->Self().Show();
    ScreenShadow->Self().SetAsLastSibling();
    if (GameController::gameStart) TimeController::isStop = true;

    Animate().Fade(*ScreenShadow, alpha, seconds).OnComplete([=, this] {
        // The shadow lifts even when the window fails, or it would take every touch for good.
        Faults::Contain([&] {
            if (step == ShadowStep::Close) return CloseWindow(type);
            OpenWindow(type);
        });
        // Opening a window moves it in front of its siblings, so the shadow has to be raised again
        // to fade out over it.
        ScreenShadow->Self().SetAsLastSibling();
        if (--darkeningShadows == 0) HideScreenShadow(seconds);
    });
}

void UIController::HideScreenShadow(float seconds) {
    shadowFadeOut = Animate().Fade(*ScreenShadow, 0, seconds).OnComplete([this] { ScreenShadow->Self().Hide(); });
}

// Answers whether the game should pause, and is not a pure query: it can reorder windows and set
// the collection flag. The order of the tests matters, since a shadow or a waiting window counts
// even while isShowing is set, whereas the later tests are skipped then.
bool UIController::AnyFontableObjActive() {
    if (!GameController::gameStart) return false;
    // Either stands for a window that is about to show, and that nothing may overtake.
    if (ScreenShadow->Self().IsActive() || !ScreenState::resWindows.empty()) return true;
    if (ScreenState::isShowing) return false;

    if (IsAnyWindowOpen() || IsYearReword() || ConnectWin::Status()) return true;
    if (!Tutorial::IsAccomplished() && GuidWin::GetGuidDialogState()) return true;
    // Only ever sets the flag. Once a ball has been seen, the answer stays true until the flag is
    // cleared elsewhere, even if the balls are gone.
    if (IsSpiritBallLying()) Making::isCollection = true;
    return Making::isCollection;
}

// The ads panel and the bankruptcy window count as open too, but are put aside until the rest has
// been checked. If the bankruptcy window is open alone, it is moved to the front; if the hire
// window is open as well, the order stays untouched. The top and bottom bars never count.
bool UIController::IsAnyWindowOpen() {
    using enum WindowType;
    if (std::ranges::any_of(unlistedWindows, &Object::IsActive)) return true;
    Handle<Object> staysInFront;
    for (const auto& [type, window] : windowDic) {
        if (type == TopWindow || type == BottomWindow || !IsOpen(type)) continue;
        if (type != AdsPanel && type != BankruptWindow) return true;
        // When both are open, the first in the map's key order is the one raised.
        if (!staysInFront) staysInFront = window;
    }
    if (staysInFront) staysInFront->SetAsLastSibling();
    return static_cast<bool>(staysInFront);
}

void UIController::UICTest() const { LogInfo("UIcontroller is Called in GameController!"); }

void UIController::ShowAdsDemon() {
    // The upper bound is exclusive, so the draw is a valid index; the test before it keeps an
    // empty list from being indexed.
    if (!AdsDemons.empty()) AdsDemons.at(Random::Range(0, static_cast<int>(AdsDemons.size())))->ShowDemon();
}

}  // namespace fc
