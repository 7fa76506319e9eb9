/*
 * Trains the first employee by taps and checks the abilities, skills, level and money that result.
 * A test prepares the save, its starting rows and the goods, opens the training screen, uses
 * something and then compares the screen's texts with the stored player tables. The employee in
 * the first table row is also the first in SorcererController's staff, so a test can change the
 * live object and read the outcome from the table. Goods and starting rows must be set before the
 * game starts, changes to live objects after it.
 */
#include "engine/widgets/slider.h"
#include "game/game_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "support/staff_steps.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using testing::HasSubstr;

constexpr std::string_view kMaterial = "summItem(Clone)/btnItem";
constexpr std::string_view kBook = "summBookItem(Clone)/btnItem";
constexpr std::string_view kMore = "UseGoodsDetailsWindow/Frame/btnAdd";
constexpr std::string_view kUse = "UseGoodsDetailsWindow/Frame/btnConfirm";
constexpr std::string_view kMould = "UserItems/Abilities/mould/abtMould";

constexpr int kMouldManuscript = 3;
constexpr int kExperienceNotes = 13;
constexpr int kReverseBookOfGradeS = 8;

class Training : public WorkshopTest {
protected:
    void StartTraining() {
        StartInWorkshop();
        OpenTraining(*this);
    }
    nlohmann::json Trainee() const { return driver->Table("PlayerSummConfig.json")[0]; }
    // Row 0 is not a stack, so the goods are looked for in row 1, and a table with no second row
    // means that none are left. Only the first stack is seen, which is why a test should give a
    // single kind of goods.
    int Held(std::string_view file) const {
        const nlohmann::json stacks = driver->Table(file);
        return stacks.size() > 1 ? stacks[1]["goodsNum"].get<int>() : 0;
    }
};

TEST_F(Training, MaterialsRaiseAnAbilityToItsCapAndAreThenRefused) {
    GiveMaterial(*this, kMouldManuscript, 5);
    StartInWorkshop();
    Summoner& trainee = *SorcererController::Staff().front();
    // Set on the live object before the screen opens. With a limit of 100 the ability starts at
    // 85, and three manuscripts must bring it to 100 and not beyond.
    trainee.abtMould = trainee.levelUpLimt - 15;
    OpenTraining(*this);

    // The count starts at 1, so two presses choose 3 of the 5 and leave 2.
    TapInTurn(*this, {kMaterial, kMore, kMore});
    EXPECT_EQ(driver->TextOf("UseGoodsDetailsWindow/Frame/textNum"), "3/5");
    TapWhenReady(kUse);
    EXPECT_EQ(Trainee()["abtMould"], trainee.levelUpLimt);
    EXPECT_EQ(driver->TextOf(kMould), std::to_string(trainee.levelUpLimt) + "(Max)");
    EXPECT_EQ(Held("PlayerMaterialConfig.json"), 2);

    // At the limit the use is refused with a tip, and the stack of 2 must stay whole.
    TapInTurn(*this, {kMaterial, kUse});
    EXPECT_EQ(driver->TextOf("TipsWindow/textTips"), "该属性已达培训上限！");
    EXPECT_EQ(Held("PlayerMaterialConfig.json"), 2);
}

TEST_F(Training, ABookReplacesItsSkillUnlessItTeachesNothing) {
    GiveBook(*this, kReverseBookOfGradeS, 3);
    StartTraining();
    const nlohmann::json before = Trainee();
    // Uses two books at once: both are spent, and 1 of the 3 remains.
    TapInTurn(*this, {kBook, kMore, kUse});
    const nlohmann::json taught = Trainee();
    EXPECT_EQ(taught["skillLevel_B"], static_cast<int>(SkillLevel::S));
    EXPECT_EQ(taught["skillLevel_A"], before["skillLevel_A"]);
    EXPECT_EQ(Held("PlayerSkillConfig.json"), 1);

    // With no S-grade skills left to draw from, the book has nothing to teach. The employee must
    // stay the same and the book must not be used up.
    TableStore::ConfigSkillSMgr.ConfigList.clear();
    TapInTurn(*this, {kBook, kUse});
    EXPECT_EQ(Trainee(), taught);
    EXPECT_EQ(Held("PlayerSkillConfig.json"), 1);
}

TEST_F(Training, FullExperienceOffersALevelForCoinAndThePayDayShowsTheRaise) {
    save = {.coin = 3000, .date = {86, 5, 3}, .staff = 2};
    // One point short of the first level's 50, so no level is offered until the notes are used.
    FirstEmployee(*this).update({{"expCur", 49}, {"wage", 100}});
    GiveMaterial(*this, kExperienceNotes, 1);
    StartTraining();
    EXPECT_FALSE(driver->IsShowing("LevelUpBar"));
    TapInTurn(*this, {kMaterial, kUse});
    EXPECT_FALSE(driver->IsShowing(kMaterial));
    EXPECT_EQ(driver->TextOf("textLevelUpPrice"), "1200金");

    TapWhenReady("LevelUpBar/btnOk");
    EXPECT_EQ(Trainee()["summLevel"], 2);
    // The balance of 3000 less the price of 1200.
    EXPECT_EQ(GameController::curCoin, 1800);
    EXPECT_FALSE(driver->IsShowing("LevelUpBar"));
    TapWhenReady("Goods/btnConfirm");
    EXPECT_EQ(driver->TextOf("SummInfoPanel(Clone)/textWage"), "900");

    TapWhenReady("recruitBkg/btnClose");
    PlayUntil(*this, "SalaryTableWin/Frame/btnConfirm", 25);
    EXPECT_EQ(driver->TextOf("SalaryBar(Clone)/textUprate"), "300金");
    EXPECT_EQ(driver->TextOf("SalaryBar(Clone)[2]/textWage"), "600");
    // The raise of 300 is already inside the first employee's 900. The sum is 900 + 600 = 1500,
    // and the raise is only shown beside it, not added again.
    EXPECT_EQ(driver->TextOf("textSum"), "1500");
    EXPECT_EQ(driver->TextOf("textUpRate"), "300");
}

TEST_F(Training, TheLastLevelIsOfferedOnceAndFillsTheBarForGood) {
    constexpr int kLastPrice = 4000000;
    // Exactly the price, to check that a balance equal to the cost is enough and ends at 0.
    save.coin = kLastPrice;
    FirstEmployee(*this).update({{"summLevel", 9}, {"expCur", 1700}});
    StartTraining();
    EXPECT_EQ(driver->TextOf("textLevelUpPrice"), "4000000金");
    TapWhenReady("LevelUpBar/btnOk");
    EXPECT_EQ(Trainee()["summLevel"], 10);
    EXPECT_EQ(GameController::curCoin, 0);
    EXPECT_FALSE(driver->IsShowing("LevelUpBar"));

    // Experience that keeps coming no longer brings an offer.
    SorcererController::Staff().front()->GainExp(5000);
    // Leaves the training screen and opens it again, so that the checks see what it shows after
    // the new experience.
    TapInTurn(*this, {"Goods/btnConfirm", "SummInfoPanel(Clone)/btnTrain"});
    EXPECT_FALSE(driver->IsShowing("LevelUpBar"));
    EXPECT_FALSE(driver->IsShowing("SummInfoPanel(Clone)/btnLevelUp/Ready"));
    EXPECT_EQ(driver->Find("SummInfoPanel(Clone)/Header/expSlider").Get<Slider>().Value(), 1);
}

TEST_F(Training, ALevelThatCostsTooMuchIsRefused) {
    // One coin less than the 1200 that the first level costs.
    save.coin = 1199;
    FirstEmployee(*this)["expCur"] = 50;
    StartTraining();
    TapWhenReady("LevelUpBar/btnOk");
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("金币不足"));
    EXPECT_EQ(Trainee()["summLevel"], 1);
}

}  // namespace
}  // namespace fc
