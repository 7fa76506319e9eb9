// The ways to the HUD, the backdrop and other windows, for callers that know only the registry.
#include "engine/graphics/image.h"
#include "game/staff/sorcerer_controller.h"
#include "game/staff/summoner.h"
#include "screens/main/backdrop/c_root.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/hud/function_buttons.h"
#include "screens/main/hud/top_win.h"
#include "screens/main/tutorial/guid_win.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {

// Adds the panel of the summoner in this seat. An unknown seat or a missing staff list ends the
// call, while the staff screen is optional and only has its counts refreshed.
void UIController::AddSummInfoPanel(int seatKey) {
    const auto seated = SorcererController::summHiredDic.find(seatKey);
    const auto list = FindScreen<StaffListScreen>();
    // Both tests must come before the iterator is dereferenced below.
    if (!list || seated == SorcererController::summHiredDic.end()) return;

    list->InitSummInfoPanel(*seated->second);
    if (const auto counts = FindScreen<StaffScreen>()) counts->InitOrUpdateText();
}

void UIController::InitSummInfoPanel() {
    // Only the key is used, since AddSummInfoPanel looks the summoner up again. Nothing called
    // from here may add to or remove from summHiredDic while the loop walks it.
    for (const auto& [seatKey, summoner] : SorcererController::summHiredDic) AddSummInfoPanel(seatKey);
}

void UIController::ShowTarInfoWin(const TarkingdomInfo& zone) {
    // Takes the window from the registry and shows it directly instead of going through
    // OpenWindow, then moves it behind its siblings in order so that it is drawn in front of them.
    const Handle<Object> window = GetWindow(ZoneInfoScreen::kWindow);
    if (!window) return;
    window->Show();
    window->SetAsLastSibling();
    window->Get<ZoneInfoScreen>().InfoTextUpdate(zone);
}

bool UIController::IsYearReword() const { return CRootCrl->IsYearReword(); }

void UIController::ShowYearReword() {
    // Clears the view before the ceremony starts; the windows that IsKept names stay.
    CloseAllWindow();
    CRootCrl->ShowYearReword();
}

void UIController::HideYearReword() { CRootCrl->HideYearReword(); }

void UIController::ShowTarMap() {
    // The map lies in the backdrop, so an active hatch window is closed first.
    if (IsWinActive(WindowType::HatchWindow)) CloseWindow(WindowType::HatchWindow);
    CRootCrl->ShowTarMap();
}

void UIController::HideTarMap() { CRootCrl->HideTarMap(); }
void UIController::FireDown() { CRootCrl->FireDown(); }
// The action is moved on to the backdrop. ShowEventTips passes the showing of its popup this way.
void UIController::EarthShake(Action then) { CRootCrl->EathShake(std::move(then)); }
void UIController::ShowOrHideMysteryStore(bool isShow) { CRootCrl->ShowOrHideMysteryStore(isShow); }
Handle<Image> UIController::GetMagicTotemSprite() { return CRootCrl->GetMagicTotemSprite(); }

// This relay and the ones below use hud without a test, so the HUD has to be in place before they
// are called.
void UIController::UpdateEventText(const std::string& text) { hud->UpdateEventText(text); }
void UIController::HatchSliderReset() { hud->HatchSliderReset(); }
void UIController::HatchSliderSet(float progress) { hud->HatchSliderSet(progress); }
void UIController::ResetAttributesInfo() { hud->AttributesTextReset(); }

void UIController::SetAttributesInfo(const MonstereakInfo& making, bool isFromSave) {
    // The combo is announced for a making that has just begun. One restored from a save only gets
    // its attributes back, without the message.
    if (!isFromSave) ShowComboPanel(making);
    hud->SetAttributesInfo(making, isFromSave);
}

void UIController::AttributesInfoUpdate(const MonstereakInfo& gain) { hud->AttributesTextUpdate(gain); }
void UIController::AttributesImageAnim(Attribute attribute) { hud->AttributesImageJump(attribute); }

// Takes the attributes as MonstereakInfo, like AttributesInfoUpdate, but goes to a separate HUD
// update.
void UIController::AttributesTextUpdateFixed(const MonstereakInfo& strengthened) {
    hud->AttributesTextUpdateFixed(strengthened);
}

void UIController::ResetMainImg() { hud->ResetMainImg(); }
void UIController::SetMainImg(Sprite head, int pick) { hud->SetMainImg(head, pick); }
void UIController::SetAttributesInfo(const Monstereak& monster) { hud->SetAttributesInfo(monster); }
void UIController::SetAttributesSprite(const Monstereak& monster) { hud->SetAttributesSprite(monster); }
void UIController::CreateObjDamage(Monstereak& monster) { hud->CreateObjDamage(monster); }
void UIController::CreateObjDoScrollTo() { hud->CreateObjDoScrollTo(); }
void UIController::CreateObjScrollBack() { hud->CreateObjDoScrollBack(); }

void UIController::CreateObjSetBack() {
    // While a making is running, the slider and the attribute texts belong to it and must keep
    // their values. Otherwise they are reset before the HUD goes back.
    if (!SorcererController::isHatching) {
        HatchSliderReset();
        ResetAttributesInfo();
    }
    hud->CreateObjSetBack();
}

Object& UIController::GetHistogramContent() const { return hud->GetHistogramContent(); }

void UIController::FucBtnUnlocked(FucBtn button) {
    // Without a controller nothing happens at all, so the tutorial mask is left as it is too.
    if (!instance) return;
    instance->hud->BottomFuncBtns().BtnHatchUnlocked(button);
    GuidWin::SetGuidMaskState(true);
}

void UIController::TopIconTween() {
    constexpr int kStartingCoin = 15000;
    // As in FucBtnUnlocked, the mask is set only when there is a controller to carry out the step
    // before it.
    if (!instance) return;
    instance->topBar->CoinShakeAndBlinkUp(kStartingCoin);
    GuidWin::SetGuidMaskState(true);
}

}  // namespace fc
