/*
 * Shows one candidate of SorcererController's pool at a time and hires from it by key. Each change
 * of candidate goes through InitOrUpdateAttribuesText, which settles the key, fetches the summoner
 * and redraws the window. The refund handed to Open stays pending until Close, where it runs only
 * if nobody was hired. A hire or a close also ends the stored choice, so that a loaded game does
 * not start the recruitment again.
 */
#include "screens/management/staff/hire_win.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/ports/screen_state.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/hiring_tutorial.h"
#include "screens/management/staff/recruit_places.h"

namespace fc {
namespace {

constexpr int kInfernoKingArt = Summoner::kFirstLordArt;
constexpr float kLeafSeconds = 0.2f;

int PoolSize() { return static_cast<int>(SorcererController::summDic.size()); }

}  // namespace

void HireWin::DeclareFields(Fields& fields) {
    SummonerView::DeclareFields(fields);
    fields("imgSumm", imgSumm);
    fields("lordAura", lordAura);
    fields("effect_111", effect_111);
    fields("hiredStamp", hiredStamp);
    fields("textSummStory", textSummStory);
    fields("bookWage", bookWage);
    fields("textManCount", textManCount);
    fields("textPage", textPage);
    fields("textMoneyBackTip", textMoneyBackTip);
}

void HireWin::Open(Action moneyBack) {
    // The refund is stored before the window opens, since the first drawing already reads it to
    // show or hide the money-back tip. An empty one replaces whatever an earlier opening left.
    WindowOf<HireWin>(kWindow).moneyBack = std::move(moneyBack);
    Ui().OpenWindow(kWindow);
}

void HireWin::OnCreate() {
    WhenClicked("btnLeft", [this] { Leaf(-1); });
    WhenClicked("btnRight", [this] { Leaf(1); });
    WhenClicked("btnHireConfirm", [this] { Hire(); });
    WhenClicked("btnClose", [this] { Close(); });
}

void HireWin::OnEnable() {
    // The flag is shared state. Left over from an earlier batch, it would hide the tip and cancel
    // this batch's refund.
    ScreenState::hasHired = false;
    Find("btnClose").SetActive(!IsHiringTutorial());
    InitOrUpdateAttribuesText(1);
}

void HireWin::InitOrUpdateAttribuesText(int summDicKey) {
    if (PoolSize() == 0) {
        LogInfo("显示这一批已全部聘用界面");
        ResetAttribuesText();
        return Close();
    }
    // Keys count from 1. In a pool of three, 0 becomes 3 and 4 becomes 1, so a step of one from a
    // valid key lands on a valid key.
    selectedKey = summDicKey < 1 ? PoolSize() : summDicKey > PoolSize() ? 1 : summDicKey;
    summoner = SorcererController::summDic.at(selectedKey);

    ShowSummoner();
    SetAttrColor();
    ShowPortrait();
    ShowHiringState();
    bookWage->Set(summoner->bookWage);
    textSummStory->Set(summoner->desc);
}

void HireWin::ShowPortrait() const {
    imgSumm->sprite = summoner->drawImg;
    const bool isLord = summoner->ArtNumber() >= Summoner::kFirstLordArt;
    if (isLord) LogInfo("魔王ID ： {}", summoner->ArtNumber());
    lordAura->SetActive(isLord);
    effect_111->SetActive(summoner->ArtNumber() == kInfernoKingArt);
    textPage->Set(fmt::format("{}/{}", selectedKey, PoolSize()));
}

void HireWin::ShowHiringState() const {
    // The candidate stays in the pool after a hire; hiredKey marks the key as taken, which blocks
    // the button and shows the stamp.
    const bool isHired = std::ranges::count(SorcererController::hiredKey, selectedKey) > 0;
    Find<Button>("btnHireConfirm").interactable = !isHired;
    Find<Text>("btnHireConfirm/Text").Set(isHired ? Tr("已招募") : Tr("招募"));
    hiredStamp->SetActive(isHired);

    const int freeSeats = SorcererController::GetAvaSummNum();
    // The first number is how many can still be taken: a pool of 3 with 5 free seats reads 3/5,
    // with 2 free seats 2/2.
    textManCount->Set(fmt::format("{}({}/{})", Tr("可招募员工"), std::min(freeSeats, PoolSize()), freeSeats));
    textMoneyBackTip->SetActive(moneyBack && !ScreenState::hasHired);
}

void HireWin::SetAttrColor() const {
    const auto value = [this](Ability ability) { return AbilityOf(*summoner, ability); };
    WhitenAbilities();
    // On a tie the first ability in the order of kAbilities is marked. If all are equal, both
    // marks fall on the same text, and green, set last, remains.
    AbilityText(*std::ranges::max_element(kAbilities, {}, value)).color = kMarkRed;
    AbilityText(*std::ranges::min_element(kAbilities, {}, value)).color = kMarkGreen;
}

void HireWin::Leaf(int way) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    InitOrUpdateAttribuesText(selectedKey + way);
    imgSumm->color.a = 0;
    // A quick second press would otherwise leave two fades working on the same alpha.
    portraitFade.Kill();
    portraitFade = Animate().Fade(*imgSumm, 1, kLeafSeconds);
}

void HireWin::Hire() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Hire);
    SorcererController::instance->HireSummoner(selectedKey, WhileAlive([this] { OnHired(); }));
    InitOrUpdateAttribuesText(selectedKey);
}

void HireWin::OnHired() const {
    StoredRecruitments::EndChoice();
    if (!IsHiringTutorial()) return;
    // In the tutorial the window hides here without going through Close. No refund is lost,
    // because the tutorial opens it with an empty one.
    Self().Hide();
    Tutorial::ShowLine(guide_line::kMenuButton);
    Tutorial::SetTheGuidState(GuidState::AfterHire);
}

void HireWin::MoneyBack() {
    // Taking the action out before running it means that it can pay once at most, however often
    // the window is closed.
    if (const Action refund = std::exchange(moneyBack, {}); refund && !ScreenState::hasHired) refund();
}

void HireWin::Close() {
    Self().Hide();
    MoneyBack();
    StoredRecruitments::EndChoice();
    if (std::exchange(SorcererController::willShow, false)) AudioController::PlayUISoundEffect(AudioSound::SU_Show);
}

}  // namespace fc
