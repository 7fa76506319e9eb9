/*
 * Plays recruitment for prestige and for diamonds, from the choice of a place to the hiring
 * window, and checks purses, refunds, staff and what survives a restart. A test first prepares the
 * save, then starts the game, sends for applicants, and lets time pass until the result bar of
 * that kind offers its button. The two kinds have separate bars and can be under way together,
 * which is why the helpers come in pairs. Current amounts are read from GameController, while the
 * places and staff that must outlast a quit are read from the tables.
 */
#include "engine/base/random.h"
#include "game/game_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "support/staff_steps.h"

namespace fc {
namespace {

using testing::HasSubstr;

// The same button has two uses: it confirms the chosen place when sending, and it opens the hiring
// window when the applicants have arrived.
constexpr std::string_view kPrestigeGo = "GoToSelectBar/Frame/btnGo";
constexpr std::string_view kDiamondGo = "DiaGoToSelectBar/Frame/btnGo";

class Recruitment : public WorkshopTest {
protected:
    void SendForPrestige(std::string_view place) {
        OpenRecruitment(*this, "btnRecruit1");
        TapInTurn(*this, {place, kPrestigeGo});
    }
    void SendForDiamonds(std::string_view place) {
        OpenRecruitment(*this, "btnRecruit2");
        TapInTurn(*this, {place, kDiamondGo});
    }
    void Collect(std::string_view go, double withinSeconds) {
        PlayUntil(*this, go, withinSeconds);
        TapWhenReady(go);
    }
    // Whatever was not saved by now is lost, which is what the tests around it rely on.
    void Reopen() {
        driver->Restart();
        PassOpening();
    }
    // Reads 0 when nothing is under way. With both kinds pending, the place of the other one is
    // kept in the setting DisplacedHirePlace.
    int StoredPlace() const { return driver->Table("PlyaerInfoConfig.json")[0]["curHirePlace"]; }
    size_t StoredStaff() const { return driver->Table("PlayerSummConfig.json").size(); }
};

TEST_F(Recruitment, PrestigeBringsThreeCandidatesAndAHireEndsTheRefund) {
    // Enough for btnWildLand, which takes exactly these 100, but too little for btnStoneCity.
    save.prestige = 100;
    StartInWorkshop();
    SendForPrestige("btnStoneCity");
    EXPECT_EQ(driver->TextOf("TipsWindow/textTips"), "威望不足");
    TapInTurn(*this, {"TipsWindow/Buttons/btnConfirm", "btnWildLand", kPrestigeGo});
    EXPECT_EQ(GameController::curPrestige, 0);

    OpenRecruitment(*this, "btnRecruit1");
    TapWhenReady("btnChaosLand");
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("请耐心等待"));
    TapInTurn(*this, {"TipsWindow/Buttons/btnConfirm", "PreHireWindow/btnClose"});
    // Brackets the arrival: not yet after 35 seconds, but within the 6 that follow.
    driver->Step(35);
    EXPECT_FALSE(driver->IsShowing(kPrestigeGo));
    Collect(kPrestigeGo, 6);

    // Going left from the first page wraps to 3/3. The two steps right then lead over page 1 to
    // page 2, so the second candidate is the one hired.
    TapWhenReady("HireWindow/btnLeft");
    EXPECT_EQ(driver->TextOf("HireWindow/Portrait/Page"), "3/3");
    TapInTurn(*this, {"HireWindow/btnRight", "HireWindow/btnRight"});
    // Deposit and purse are noted before the hire, because the deposit differs between candidates
    // and the hire changes the purse.
    const int deposit = std::stoi(driver->TextOf("bookWage"));
    const int coin = GameController::curCoin;
    TapWhenReady("btnHireConfirm");
    EXPECT_EQ(driver->TextOf("btnHireConfirm"), "已招募");
    // One hire uses up the whole round, although three candidates came.
    EXPECT_EQ(driver->TextOf("textManCount"), "可招募员工(0/0)");
    EXPECT_EQ(GameController::curCoin, coin - deposit);
    // The new employee is stored behind the one already there, hence index 1.
    EXPECT_EQ(driver->Table("PlayerSummConfig.json")[1]["firstName"], driver->TextOf("HireWindow/Header/textName"));

    TapInTurn(*this, {"HireWindow/btnClose", "btnSumm", "btnRecruit2"});
    // Closing without a hire would have returned half of the 100, so 0 shows that the hire ended
    // the refund.
    EXPECT_EQ(GameController::curPrestige, 0);
    EXPECT_EQ(driver->TextOf("sorcererCanBeHire/Text"), "2/2");
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("法阵阵眼不足"));
}

TEST_F(Recruitment, EachKindRefundsHalfOfItsOwnCost) {
    StartInWorkshop();
    SendForDiamonds("btnEndlessVoid");
    SendForPrestige("btnStoneCity");

    Collect(kPrestigeGo, 65);
    const int prestige = GameController::curPrestige;
    TapWhenReady("HireWindow/btnClose");
    // The refund of 250 is half of a price of 500. For diamonds below, 350 grows to 425, and 75 is
    // half of 150.
    EXPECT_EQ(GameController::curPrestige, prestige + 250);
    // Still unchanged: closing the prestige round must not pay out the diamonds of the round that
    // is still running.
    EXPECT_EQ(GameController::curDiamond, 350);

    Collect(kDiamondGo, 45);
    TapWhenReady("HireWindow/btnClose");
    EXPECT_EQ(GameController::curDiamond, 425);
}

TEST_F(Recruitment, BothKindsOutlastQuitsUntilTheirResultsAreTaken) {
    StartInWorkshop();
    SendForPrestige("btnWildLand");
    SendForDiamonds("btnAbyssPurgatory");
    Reopen();
    // The bar is up but not tapped when the game quits, so the result has to be offered again
    // after the restart.
    PlayUntil(*this, kPrestigeGo, 45);
    Reopen();
    Collect(kPrestigeGo, 45);
    TapWhenReady("HireWindow/btnClose");

    PlayUntil(*this, kDiamondGo, 25);
    // The whole player table is compared, so any progress of the date or the purse during the next
    // 45 seconds would show.
    const std::string date = driver->Table("PlyaerInfoConfig.json").dump();
    driver->Step(45);
    EXPECT_EQ(driver->Table("PlyaerInfoConfig.json").dump(), date) << "the result bar must pause the game";
    EXPECT_FALSE(driver->CanTap("btnSumm"));
    // With the prestige round settled, the diamond place has moved into the main field.
    EXPECT_EQ(StoredPlace(), 5);

    Reopen();
    Collect(kDiamondGo, 65);
    EXPECT_EQ(StoredPlace(), 0);
    EXPECT_TRUE(driver->Setting("DisplacedHirePlace").is_null());
}

TEST_F(Recruitment, AQuitInTheHiringWindowStartsItOverUnlessTheChoiceWasMade) {
    save.totemId = 2;
    StartInWorkshop();
    SendForDiamonds("btnAbyssPurgatory");
    SendForPrestige("btnWildLand");
    // The first quit comes with the window open and nobody chosen, so the applicants have to be
    // waited for again. The second comes right after a hire, with the window still open, and must
    // keep the hire without repeating the round.
    Collect(kPrestigeGo, 45);
    Reopen();
    Collect(kPrestigeGo, 45);
    TapWhenReady("btnHireConfirm");
    Reopen();
    EXPECT_EQ(StoredStaff(), 2);
    EXPECT_EQ(StoredPlace(), 5);

    Collect(kDiamondGo, 65);
    // Closing without a hire is a choice as well, so the round must not return after the restart.
    TapWhenReady("HireWindow/btnClose");
    Reopen();
    EXPECT_EQ(StoredPlace(), 0);
}

TEST_F(Recruitment, ApplicantsWhoWereReplacedWhileWaitingAreDrawnAgain) {
    // Both take three weeks, so after a load they arrive together and the prestige bar lies on top.
    Rows("PlyaerInfoConfig.json").front()["curHirePlace"] = 2;
    save.settings["DisplacedHirePlace"] = 5;
    StartInWorkshop();
    Collect(kPrestigeGo, 65);
    // A handle turns false once its object is destroyed, so it can be asked later whether this
    // candidate was really replaced.
    const Handle<Summoner> prestigeCandidate = SorcererController::summDic.at(1);
    TapWhenReady("HireWindow/btnClose");

    // Read before the tap, as the number announced on the bar has to match the applicants who are
    // drawn afterwards.
    const std::string announced = driver->TextOf("DiaGoToSelectBar/Frame/textContent2");
    TapWhenReady(kDiamondGo);
    EXPECT_FALSE(prestigeCandidate);
    EXPECT_EQ(announced, "共有" + std::to_string(SorcererController::summDic.size()) + "位应聘者响应招募");
    // Checks that the new applicants are of the diamond kind and not left over from the prestige
    // round.
    for (const auto& [key, candidate] : SorcererController::summDic) EXPECT_GE(candidate->vocationLevel, 3);
}

TEST_F(Recruitment, TheDemonKingOnOfferComesAloneOnAHighRoll) {
    StartInWorkshop();
    OpenRecruitment(*this, "btnRecruit2");
    // The offer names its place, and the applicants have to be sent for there. If the text lacks
    // 深渊炼狱, the other diamond place is meant.
    const std::string offer = driver->TextOf("btnEnd/Text/Text");
    TapInTurn(*this,
              {offer.find("深渊炼狱") != std::string::npos ? "btnAbyssPurgatory" : "btnEndlessVoid", kDiamondGo});

    // Looks for a seed whose first roll from 0 to 100 is at least 90.
    uint64_t luckySeed = 0;
    while (RandomSource(luckySeed).Range(0, 100) < 90) ++luckySeed;
    // The generator is set back before every step, because other rolls on the way would use up the
    // lucky one. The draw can therefore happen in any step and still begin with it.
    const auto hasArrived = [&] {
        Random::Rules() = RandomSource(luckySeed);
        return driver->IsShowing(kDiamondGo);
    };
    ASSERT_TRUE(driver->StepUntil(hasArrived, 105));
    EXPECT_EQ(driver->TextOf("DiaGoToSelectBar/Frame/textContent2"), "共有1位应聘者响应招募");
    TapWhenReady(kDiamondGo);
    EXPECT_THAT(offer, HasSubstr(driver->TextOf("HireWindow/Header/textName")));
}

TEST_F(Recruitment, TheTutorialIsFreeAndMovesOnOnlyWithAHire) {
    // Fields not named here fall back to their defaults. Prestige of 0 shows that sending is free,
    // and 200 coins are too few for the deposit.
    save = {.tutorial = GuidState::AfterIncursion, .coin = 200, .prestige = 0};
    StartInWorkshop();
    TapWhenReady(kGuideBubble);
    OpenRecruitment(*this, "btnRecruit1");
    EXPECT_FALSE(driver->CanTap("btnStoneCity"));
    TapInTurn(*this, {"btnWildLand", kPrestigeGo, kGuideBubble, kGuideBubble});
    // Without a close button the player cannot leave the lesson except by hiring.
    EXPECT_FALSE(driver->IsShowing("HireWindow/btnClose"));

    // The deposit is more than the player has, and the credit is declined at first.
    TapInTurn(*this, {"btnHireConfirm", "TipsWindow/Buttons/btnClose"});
    // A declined credit means no hire, so the tutorial must stay where it is.
    EXPECT_EQ(Tutorial::State(), GuidState::AfterIncursion);
    TapInTurn(*this, {"btnHireConfirm", "TipsWindow/Buttons/btnConfirm"});
    EXPECT_EQ(Tutorial::State(), GuidState::AfterHire);
    EXPECT_FALSE(IsOpen(WindowType::HireWindow));
    EXPECT_EQ(StoredStaff(), 2);
    EXPECT_EQ(GameController::curPrestige, 0);
}

TEST_F(Recruitment, TheWindowClosesHoweverOftenItsButtonIsPressed) {
    StartInWorkshop();
    OpenRecruitment(*this, "btnRecruit1");
    // Stops as soon as the window is gone; ten presses are the limit, so a stuck window fails the
    // check below instead of hanging the test.
    for (int press = 0; press < 10 && IsOpen(WindowType::PreHireWindow); ++press) driver->Tap("PreHireWindow/btnClose");
    EXPECT_FALSE(IsOpen(WindowType::PreHireWindow));
}

TEST_F(Recruitment, FiringNeedsAYesAndSparesTheLastEmployee) {
    save.staff = 2;
    StartInWorkshop();
    TapWhenReady("btnSumm");
    EXPECT_EQ(driver->TextOf("monthSumWage/Text"), "1500");
    // Declining must leave both employees in the table.
    TapInTurn(*this, {"SummInfoPanel(Clone)/btnFire", "CommTip/Frame/btnNo"});
    EXPECT_EQ(StoredStaff(), 2);

    TapInTurn(*this, {"SummInfoPanel(Clone)/btnFire", "CommTip/Frame/btnOk"});
    // One of two seats is left taken, and the panel has to move on to the remaining employee.
    EXPECT_EQ(driver->TextOf("sorcererCanBeHire/Text"), "1/2");
    EXPECT_EQ(driver->TextOf("SummInfoPanel(Clone)/Header/textName"), "阿骨");

    // With one employee left, a refusal appears in place of the question, so there is nothing to
    // confirm.
    TapWhenReady("SummInfoPanel(Clone)/btnFire");
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("最后的员工"));
    EXPECT_EQ(StoredStaff(), 1);
}

}  // namespace
}  // namespace fc
