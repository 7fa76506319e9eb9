/*
 * Takes a research entry from offer to unlock. GetIdx shows a table row, a click goes through
 * Confirm to BeginResearch, which pays, marks the row and starts a timer, and the timer's Finish
 * unlocks the row and queues the news. The base class handles display, payment and timing, while
 * the race and personality classes supply the table lookups and the unlocking. The timers belong
 * to the parent ResearchWin, so an entry has to sit beneath one before it can resume or begin
 * anything.
 */
#include "screens/management/research/research_goods.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/sound/audio_controller.h"
#include "screens/main/plan/incursion_win.h"
#include "screens/main/plan/plan_options.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/paying.h"
#include "screens/management/research/research_tips.h"
#include "screens/management/research/research_win.h"
#include "screens/management/widgets/offer_button.h"
#include "tables/config_controller.h"

namespace fc {

// Spend comes first, so a refused payment makes no sound. The second sound is handed over as the
// callback of the first. Callers must stop on false, since nothing has been paid then.
bool PayForResearch(int price) {
    if (!Spend(Currency::Prestige, price)) return false;
    AudioController::PlayUISoundEffect(AudioSound::UIResearch_sure1, 1, 1, false,
                                       [] { AudioController::PlayUISoundEffect(AudioSound::UIResearch_sure2); });
    return true;
}

void ResearchGoods::OnCreate() {
    WhenClicked("btnResearch", [this] { Confirm(idx); });
    // The tutorial's spotlight shows the whole card, so all of it answers.
    WhenClicked("Bkg", [this] { Find<Button>("btnResearch").Click(); });
}

void ResearchGoods::GetIdx(int signedRow) {
    idx = signedRow;
    // The sign only tells open from unlocked. Given -7, the entry describes row 7 and keeps idx at
    // -7.
    const Subject subject = Describe(std::abs(idx));
    Find<Text>("itemName").Set(subject.name);
    Find<Image>("Image").SetSprite(subject.emblem);
    Find<Image>("imgDescrib").SetSprite("Icons/Msp/Level/" + subject.level);
    Find<Text>("imgDescrib/Text").Set(subject.level + Tr("级"));
    Find<Text>("textCost").Set(PriceText(Currency::Prestige, subject.price));
    // A row under research is positive too, so it keeps its price on show; an unlocked one hides
    // it.
    Find("textCost").SetActive(idx > 0);

    const Object& button = Find("btnResearch");
    if (idx < 0) {
        ShowOffer(button, Offer::Gone, Tr("已研究"));
    } else if (subject.isResearching) {
        ShowOffer(button, Offer::Running, Tr("剩余1周"));
    } else {
        ShowOffer(button, Offer::Open, Tr("研究"));
    }
}

// The sign is tested before Describe, so 0 and negative numbers never reach the tables from here.
bool ResearchGoods::IsOnOffer() const { return Self().IsShowing() && idx > 0 && !Describe(idx).isResearching; }

void ResearchGoods::BeginResearchFromSave() { ResumeResearch(idx); }

void ResearchGoods::ResumeResearch(int row) {
    // The row test must come first, because FinishTimer creates an entry in the window's map for a
    // number it has not met.
    if (row <= 0 || FinishTimer(row).IsRunning()) return;
    const Subject subject = Describe(row);
    // At least one second is left on the timer, so a research saved with 0 seconds still ends
    // through Finish.
    if (subject.isResearching) FinishAfter(static_cast<float>(std::max(subject.secondsLeft, 1)), row);
}

void ResearchGoods::BeginResearch() {
    // The offer is tested again once the player has agreed, and before any prestige is taken.
    if (!IsOnOffer() || !PayForResearch(Describe(idx).price)) return;
    // Clearing idx ends the offer, so a second call cannot pay twice. The local copy carries the
    // row number through the rest of the research.
    const int row = std::exchange(idx, 0);
    // In the tutorial the row is finished on the spot, with neither a mark nor a timer, and the
    // window closes.
    if (IsResearchLesson()) {
        Finish(row);
        Ui().CloseWindow(WindowType::ResearchWindow);
        return;
    }
    ShowOffer(Find("btnResearch"), Offer::Running, Tr("剩余1周"));
    MarkResearching(row);
    FinishAfter(TimeController::weekTime, row);
}

/// The timer keeps its own row, since every showing of the window deals the entry another.
void ResearchGoods::FinishAfter(float seconds, int row) {
    FinishTimer(row) = After(seconds, [this, row] { Finish(row); });
}

Timer& ResearchGoods::FinishTimer(int row) const {
    return Self().TryGetInParents<ResearchWin>()->FinishTimer(*this, row);
}

void ResearchGoods::ShowDone(int row) {
    // An idx of 0 means that this entry began the research and has not been dealt another row
    // since. If it began row 3 and now shows row 5, the end of row 3 leaves the button alone.
    if (idx == 0 || idx == row) ShowOffer(Find("btnResearch"), Offer::Gone, Tr("已完成"));
}

// ---- Races

ResearchGoods::Subject MRaceGoods::Describe(int row) const {
    return {.name = ConfigController::GetMonsterRaceNameByMkind(ConfigController::GetMonsterRaceByIdx(row)),
            .level = ConfigController::GetMRaceLevelAvLockedByIdx(row),
            .emblem = fmt::format("Icons/MRace/{}", row),
            .price = ConfigController::GetMRaceRePriceByIdx(row),
            .isResearching = ConfigController::IsDoDoResearchMRace(row),
            .secondsLeft = ConfigController::GetMRaceResearchSec(row)};
}

void MRaceGoods::Confirm(int row) {
    ResearchStartTip::Open().InitOrUpdate(ConfigController::GetMRaceAvLockedByIdx(row), [this] { BeginResearch(); });
}

void MRaceGoods::MarkResearching(int row) const { ConfigController::DoResearchMRaceByIdx(row); }

void MRaceGoods::ResearchDoneR(int id) {
    ShowDone(id);
    // The unlock precedes the tip, which asks for the race through GetMRaceUnlockedByIdx.
    ConfigController::UnlockMRaceByIdx(id);
    PlanWindow().mrace->AddRaceBtn(id);
    ResearchDoneTip::Queue().InitOrUpdate(ConfigController::GetMRaceUnlockedByIdx(id));
}

// ---- Personalities

ResearchGoods::Subject MspGoods::Describe(int row) const {
    // The emblem is chosen by the grade, so personalities of one grade share a picture.
    const std::string level = ConfigController::GetMspLevelByIdx(row);
    return {.name = ConfigController::ConfigMspLockerMgr.ById(row).Get(&MspLockerConfig::sizeName_cns),
            .level = level,
            .emblem = "Icons/Msp/" + level,
            .price = ConfigController::GetMspRePriceByIdx(row),
            .isResearching = ConfigController::IsDoResearchMsp(row),
            .secondsLeft = ConfigController::GetMspResearchSec(row)};
}

void MspGoods::Confirm(int row) {
    // The tutorial skips the question, but BeginResearch still takes the price.
    if (IsResearchLesson()) {
        BeginResearch();
        return;
    }
    ResearchStartTip::Open().InitOrUpdateMsp(ConfigController::GetMspAvLockedByIdx(row), [this] { BeginResearch(); });
}

void MspGoods::MarkResearching(int row) const { ConfigController::DoResearchMsp(row); }

void MspGoods::ResearchDone(int row) {
    ShowDone(row);
    ConfigController::UnlockMspByIdx(row);
    PlanWindow().msp->AddMspBtn(row);
    ResearchDoneTip::Queue().InitOrUpdateMsp(row);
}

void MspGoods::BeginMspResearchFromSave(int id) { ResumeResearch(id); }

}  // namespace fc
