/*
 * Plays the yearly ceremony as a sequence of clicks. OnEnable draws all contests and resets the
 * count; each award then takes two clicks, one to introduce it and one to roll the names and
 * reveal the winner. A click for the closing words and one for the prizes end it. The contests are
 * kept throughout, so the prizes match the winners shown.
 */
#include "screens/management/award/year_reword.h"

#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/rec_taked.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"
#include "tables/table_store.h"

namespace fc {
namespace {

constexpr int kClicksPerAward = 2;
// Clicks count from 0: with four awards, 0 to 7 belong to them, 8 brings the closing words and 9
// the prizes.
constexpr int kClosingClick = kClicksPerAward * kAwards.size();
constexpr int kPrizeClick = kClosingClick + 1;

constexpr float kRollSeconds = 1;
constexpr int kRivalPictures = 10;

/// A rival keeps one face, by its row.
std::string PictureOfRival(const std::string& name) {
    const int id = TableStore::ConfigOtherPlayerMgr.ByKey(name).Get(&OtherPlayerConfig::ID);
    // Rows 1 to 10 get pictures 1 to 10, and row 11 starts again at 1. The max keeps a row of 0 at
    // picture 1.
    return "Figures/rival" + std::to_string(std::max(id - 1, 0) % kRivalPictures + 1);
}

}  // namespace

void YearReword::DeclareFields(Fields& fields) {
    fields("clickTargets", clickTargets);
    fields("textWords", textWords);
    fields("textRewordName", textRewordName);
    fields("textDaibloName", textDaibloName);
    fields("textMonsName", textMonsName);
    fields("banner", banner);
    fields("nominee", nominee);
    fields("imgLord", imgLord);
    fields("triumph", triumph);
    fields("tapHint", tapHint);
    fields("cups", cups);
}

void YearReword::OnCreate() {
    for (const Handle<Button>& target : clickTargets) WhenClicked(*target, [this] { OnClick(); });
}

void YearReword::OnEnable() {
    contests.clear();
    for (const YrType award : kAwards) contests.push_back(AwardContest::Draw(award));
    clickCount = 0;
    ClearStage();
    textWords->Set(ConfigController::GetYrStartWord());
}

void YearReword::OnClick() {
    // After the prize click the count is 10, so further clicks are ignored and the prizes are paid
    // once per showing.
    if (clickCount > kPrizeClick) return;
    const int click = clickCount++;
    if (click < kClosingClick) {
        const AwardContest& contest = contests.at(click / kClicksPerAward);
        // Click 5, for example, falls to contest 2, the third award, and being odd it rolls the
        // names.
        click % kClicksPerAward == 0 ? ShowBfReword(contest) : RollTheName(contest);
    } else if (click == kClosingClick) {
        ClearStage();
        textWords->Set(ConfigController::GetYrEndWord());
    } else {
        GetRewords();
        Ui().HideYearReword();
    }
}

void YearReword::ShowBfReword(const AwardContest& contest) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
    ClearStage();
    banner->Show();
    textRewordName->Set(ConfigController::GetYearRewordNameByIdx(contest.Number()));
    textWords->Set(ConfigController::GetBfYearRewordByIdx(contest.Number()));
}

void YearReword::RollTheName(const AwardContest& contest) {
    AudioController::PlayUISoundEffect(AudioSound::UI_Drum);
    // Clicks are off during the roll, or one could move the ceremony on before the winner is
    // shown.
    SetClickable(false);
    nominee->Show();
    // The contest is captured by copy, so the animation does not depend on the list that OnEnable
    // clears.
    const auto showAt = [this, contest](float place) { ShowCandidate(contest.candidates.at(FloorToInt(place))); };
    showAt(0);
    // Runs over places 0 to 9, the rivals only. The player, at 10, is not shown in the roll and
    // appears only as a winner. Fractions are floored, so 3.7 shows candidate 3.
    Animate().Number(0, kRivalsPerAward - 1, kRollSeconds, showAt).SetEase(Ease::Linear).OnComplete([this, contest] {
        SetClickable(true);
        ShowWinner(contest);
    });
}

void YearReword::ShowCandidate(const OtherPlayerInfo& candidate) const {
    textDaibloName->Set(candidate.name);
    textMonsName->Set(candidate.monstereakInfo.monsName);
    imgLord->SetSprite(PictureOfRival(candidate.name));
}

void YearReword::ShowWinner(const AwardContest& contest) {
    const OtherPlayerInfo& winner = contest.Winner();
    textDaibloName->Set(Tr("魔神") + " " + winner.name);
    textMonsName->Set(Tr("怪兽") + " " + winner.monstereakInfo.monsName);
    // The player has no rival picture, so a win shows the lord's own figure and a cup instead.
    if (contest.IsWonByPlayer()) {
        textWords->Set(Tr("恭喜获奖"));
        RewordCupAnim(contest);
    } else {
        AudioController::PlayUISoundEffect(AudioSound::UI_GiveMark);
        imgLord->SetSprite(PictureOfRival(winner.name));
        textWords->Set(ConfigController::GetAfYearRewordByName(winner.name, contest.Number(), {}, {}));
    }
}

void YearReword::RewordCupAnim(const AwardContest& contest) {
    AudioController::PlayUISoundEffect(AudioSound::UI_IncursionDone_P);
    imgLord->SetSprite("Figures/lord_pleased");
    triumph->Show();
    // Cups are ordered by award number, which follows YrType, and not by their turn in the
    // ceremony.
    cups.at(contest.Number() - 1)->Show();
}

void YearReword::GetRewords() const {
    std::string prizes;
    for (const AwardContest& contest : contests) {
        // PayPrize does not check the winner itself, so this test guards it. The lines of several
        // wins are joined into one tip.
        if (contest.IsWonByPlayer()) prizes += contest.PayPrize();
    }
    // Without a win there is neither a record nor a tip.
    if (prizes.empty()) return;
    RecTaked::ReYearReword(prizes);
    Ui().ShowTips(prizes);
}

void YearReword::ClearStage() const {
    // Hides the cups of all awards, so that one won earlier does not stay on stage for the next.
    // The texts are left for the caller to set.
    for (const Handle<Object>& prop : {banner, nominee, triumph}) prop->Hide();
    for (const Handle<Object>& cup : cups) cup->Hide();
}

void YearReword::SetClickable(bool isClickable) const {
    for (const Handle<Button>& target : clickTargets) target->interactable = isClickable;
    // The hint to tap shows only while a tap has an effect.
    tapHint->SetActive(isClickable);
}

}  // namespace fc
