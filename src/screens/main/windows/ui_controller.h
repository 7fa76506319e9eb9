/// The registry of the main scene's windows. It opens and closes them by their rules, shows the tips, answers the
/// clock's pause question, leads to the HUD and the backdrop, and turns a making's progress into its phases.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ports/game_ui.h"
#include "screens/main/windows/window_roles.h"

namespace fc {

class AdsDemon;
class BottomWin;
class CRoot;
enum class FucBtn;
class TipsWin;
class TopWin;

class UIController : public Component, public GameUi {
public:
    static inline Handle<UIController> instance;

    // ---- Windows. One that the scene does not have is ignored.

    Handle<Object> GetWindow(WindowType type) const override;
    bool IsOpen(WindowType type) const;
    /// Unless the window is an overlay, it closes all others but the kept ones.
    Handle<Object> OpenWindow(WindowType type) override;
    void CloseWindow(WindowType type);
    void CloseAllWindow();
    /// The open flag by which the HUD toggles a window; only the staff window, the menu and HatchWindow have one.
    void SetWinActiveStatus(WindowType type, bool isActive);
    bool IsWinActive(WindowType type) const;

    /// Darkens the screen, opens or closes the window, and brightens it again.
    void ShowScreenShadow(ShadowStep step, WindowType type, float seconds = kShadowSeconds,
                          float alpha = kShadowAlpha) override;
    void OpenBehindShadow(WindowType type) { ShowScreenShadow(ShadowStep::Open, type); }
    void CloseBehindShadow(WindowType type) { ShowScreenShadow(ShadowStep::Close, type); }

    bool AnyFontableObjActive() override;
    void ShowAdsDemon() override;
    void AddSummInfoPanel(int seatKey) override;
    void InitSummInfoPanel();
    void ShowTarInfoWin(const TarkingdomInfo& zone);

    void UICTest() const;

    Object& Root() const { return *UIRoot; }
    TopWin& TopBar() const { return *topBar; }
    BottomWin& Hud() const { return *hud; }
    CRoot& Backdrop() const { return *CRootCrl; }

    // ---- Tips. Callers translate the texts first.

    void ShowTips(const std::string& tip) override;
    void ShowTips(const std::string& tip, bool isShowClose, Action comfirmAction, Action closeAction) override;
    /// The dialog only keeps the two flags.
    void ShowTips(const std::string& tip, bool randGet, bool tb);
    /// With `isShowStore` the tip has a button to the store.
    void ShowTips(bool isShowStore, const std::string& tip);
    void ShowTarMapTips(const std::string& tip) override;
    void ShowMraceTips(const std::string& tip) override;
    void ShowMspTips(const std::string& tip) override;
    void ShowMskillTips(const std::string& tip, Action action) override;
    void ShowBragAboutTips(const std::string& tip);
    void ShowEventTips(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster);

    /// An encounter is pausing the game; the next tip that is confirmed releases the clock.
    bool isEncounter = false;

    // ---- The backdrop

    bool IsYearReword() const override;
    void ShowYearReword();
    void HideYearReword();
    void ShowTarMap();
    void HideTarMap();
    void FireDown();
    void EarthShake(Action then = {});
    void ShowOrHideMysteryStore(bool isShow) override;
    Handle<Image> GetMagicTotemSprite() override;

    // ---- The HUD

    void UpdateEventText(const std::string& text) override;
    void HatchSliderReset() override;
    void HatchSliderSet(float progress) override;
    void ResetAttributesInfo() override;
    void SetAttributesInfo(const MonstereakInfo& making, bool isFromSave) override;
    void AttributesInfoUpdate(const MonstereakInfo& gain) override;
    void AttributesImageAnim(Attribute attribute) override;
    void AttributesTextUpdateFixed(const MonstereakInfo& strengthened) override;
    void ResetMainImg() override;
    void SetMainImg(Sprite head, int pick) override;
    void SetAttributesInfo(const Monstereak& monster) override;
    void SetAttributesSprite(const Monstereak& monster) override;
    void CreateObjDamage(Monstereak& monster) override;
    void CreateObjDoScrollTo() override;
    void CreateObjScrollBack() override;
    /// Returns to the making panel, and blanks it unless a making is running.
    void CreateObjSetBack();
    Object& GetHistogramContent() const;
    /// The tutorial's two pulses, each in the spotlight: a function button as it is unlocked, and the first coin.
    static void FucBtnUnlocked(FucBtn button);
    static void TopIconTween();

    // ---- The phases of a making, and the random events

    void HatchSliderUpdate(float perAdd) override;
    void RandomEventIncursionCall(EventApplier apply, Monstereak& monster) override;
    void RandomEventAllTimeCall(EventApplier apply) override;
    void BragAboutPlayer(const std::string& tarName) override;
    /// From now on the workshop has a moment for a sound every few seconds of a making. None is chosen yet.
    void SetProcessSoundEffect() const;

    // ---- Hooks with nothing to do

    void UpdateSummInfo() const {}
    void MspEffectForced() const {}
    void ProcessSkillGiving() const {}

    void DeclareFields(Fields& fields) override;

private:
    /// Windows look each other up as they are created.
    int StepOrder() const override { return -1; }
    void OnCreate() override;

    void InitWindows();
    void WindowAnim(WindowType type, Object& window);
    void WindowCloseAnim(Object& menu);
    void BringToFront(WindowType type, Object& window);
    void HideScreenShadow(float seconds);
    bool IsAnyWindowOpen();
    void CreateTipWindow(WindowType type);
    Handle<TipsWin> OpenTip(WindowType type, const std::string& tip);

    void ShowComboPanel(const MonstereakInfo& making);
    void ProcessFireBurn();
    void ProcessWillDone();
    void ProcessBallCollection();
    void ProcessMainPower();
    void OpenLeaderPick();
    void RandomEventHatchCall();
    void AnnounceEvent(const RandomEventInfo& event, EventApplier apply, Handle<Monstereak> monster);

    Handle<Object> UIRoot;
    Handle<TopWin> topBar;
    Handle<BottomWin> hud;
    Handle<CRoot> CRootCrl;
    std::map<WindowType, Handle<Object>> windowDic;
    /// Windows that have no type of their own, and pause the game all the same.
    std::vector<Handle<Object>> unlistedWindows;
    std::map<WindowType, bool> openFlags{
        {WindowType::SummonerWindow, false}, {WindowType::HatchWindow, false}, {WindowType::MenuWindow, false}};
    Tween menuSlide;

    Handle<Image> ScreenShadow;
    /// Shadows that have not yet reached their darkest.
    int darkeningShadows = 0;
    Tween shadowFadeOut;

    std::vector<Handle<Object>> impTemplates;
    std::vector<Handle<AdsDemon>> AdsDemons;

    /// The tutorial's hints that have been given in this scene.
    bool guidMouldShowed = false;
    bool guidIntellShowed = false;
    bool guidCollectionShowed = false;
};

/// The registry of the loaded scene.
inline UIController& Ui() { return *UIController::instance; }

/// The component of that class on a registered window; throws when there is none.
template <class Window>
Window& WindowOf(WindowType type) {
    return Ui().GetWindow(type)->Get<Window>();
}

}  // namespace fc
