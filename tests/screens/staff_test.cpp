/*
 * Checks the rules behind recruiting, awards and staff, and how the windows show them. The first
 * two tests call the rules directly without a game; the others run the workshop, prepare employees
 * or candidates, and read texts, colours and visible parts. Candidates are planted through
 * PreHireSummoner with a fixed draw before HireWin opens. The selectable rows come last, in a
 * small layout that their fixture builds inside the training window.
 */
#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/game_controller.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/award/awards.h"
#include "screens/management/staff/hire_win.h"
#include "screens/management/staff/recruit_places.h"
#include "screens/management/staff/selectable_items.h"
#include "support/staff_steps.h"

namespace fc {
namespace {

// The rolls sit on both sides of a band's edge: at the first prestige place 59 still gives level
// 1, and 60 gives level 2.
TEST(RecruitPlaces, ARollFallsIntoItsBand) {
    struct Case {
        const RecruitPlace& place;
        int roll;
        // A roll in the king's band yields a king only if this is not 0. At the first diamond
        // place a roll of 90 with 2 gives one, the same roll with 0 gives an ordinary candidate,
        // and 89 gives none even with 2.
        int king;
        int vocationLevel;
        int summLevel;
        bool isDiablo;
    };
    const Case cases[] = {
        {PrestigePlaces()[0], 59, 0, 1, 1, false}, {PrestigePlaces()[0], 60, 0, 1, 2, false},
        {PrestigePlaces()[2], 95, 0, 4, 1, false}, {DiamondPlaces()[0], 89, 2, 4, 2, false},
        {DiamondPlaces()[0], 90, 2, 3, 3, true},   {DiamondPlaces()[0], 90, 0, 3, 3, false},
        {DiamondPlaces()[1], 99, 0, 4, 2, false},  {DiamondPlaces()[1], 99, 1, 4, 2, true},
    };
    for (const Case& one : cases) {
        const CandidateDraw draw = one.place.RandomHireData(one.roll, one.king);
        EXPECT_EQ(std::tie(draw.vocationLevel, draw.summLevel, draw.isDiablo),
                  std::tie(one.vocationLevel, one.summLevel, one.isDiablo))
            << "place " << one.place.id << ", roll " << one.roll;
    }
}

TEST(Awards, ThePlayerWinsATieExceptForTheFewestKills) {
    // The same 50 in all three scores makes each award a tie, whichever score it compares.
    const OtherPlayerInfo entry{.monstereakInfo = {.sumAttr = 50, .killNum = 50, .chr = 50}};
    for (YrType award : kAwards) {
        const AwardContest contest{award, std::vector(kRivalsPerAward + 1, entry)};
        EXPECT_EQ(contest.IsWonByPlayer(), award != YrType::Frail);
    }
}

using StaffWindows = WorkshopTest;

// The ComeBack state must not lock the recruiting window the way a tutorial would. Closing stays
// possible, recruiting and hiring work as usual, and the state is the same at the end.
TEST_F(StaffWindows, ARestartsGreetingIsNoHiringTutorial) {
    StartInWorkshop();
    Tutorial::SetTheGuidState(GuidState::ComeBack);
    Open(WindowType::SummonerWindow);
    EXPECT_TRUE(driver->CanTap("recruitBkg/btnClose"));
    TapInTurn(*this, {"btnRecruit1", "btnStoneCity", "GoToSelectBar/Frame/btnGo"});
    EXPECT_EQ(GameController::curPrestige, save.prestige - 500);

    // Plants the candidate directly, so the test need not wait for the recruiting to finish.
    SorcererController::instance->PreHireSummoner(3, [] { return CandidateDraw(); });
    HireWin::Open({});
    TapInTurn(*this, {"btnHireConfirm", "HireWindow/btnClose"});
    EXPECT_EQ(Tutorial::State(), GuidState::ComeBack);
}

TEST_F(StaffWindows, ShowTheSeatsThePayDayAndEachSummonersLevelStarsAndExperience) {
    struct Employee {
        int wage;
        int summLevel;
        int expCur;
        int vocationLevel;
        float experienceBar;
        int litStars;
    };
    // The need of level 3 is 110; level 10 needs nothing more.
    const Employee employees[] = {{100, 3, 55, 2, 0.5f, 2}, {150, 10, 0, 1, 1, 1}, {200, 3, 999, 5, 1, 5}};
    save.staff = std::ssize(employees);
    save.totemId = 4;
    nlohmann::json& rows = Rows("PlayerSummConfig.json");
    // This has to be a copy, since clearing the rows destroys the original.
    const nlohmann::json guide = rows.front();
    rows.clear();
    for (int id = 1; const Employee& one : employees) {
        // Each row starts from the guide's row, so the columns that are not updated here keep
        // usable values.
        nlohmann::json& row = rows.emplace_back(guide);
        row.update({{"ID", id},
                    {"summonerType", id},
                    {"wage", one.wage},
                    {"summLevel", one.summLevel},
                    {"expCur", one.expCur},
                    {"vocationLevel", one.vocationLevel}});
        ++id;
    }
    StartInWorkshop();
    TapWhenReady("btnSumm");
    EXPECT_EQ(driver->TextOf("sorcererCanBeHire/Text"), "3/5");
    // The wages add up to 450, and the pay shown is six times that.
    EXPECT_EQ(driver->TextOf("monthSumWage/Text"), "2700");

    for (size_t i = 0; i < std::size(employees); ++i) {
        const Employee& one = employees[i];
        // Only the second and later panels carry an index in their path, and it counts from 1.
        const Object& panel =
            driver->Find(i == 0 ? "SummInfoPanel(Clone)" : fmt::format("SummInfoPanel(Clone)[{}]", i + 1));
        SCOPED_TRACE(panel.Path());
        EXPECT_EQ(driver->TextOf(panel.Find("textWage").Path()), std::to_string(one.wage * 6));
        EXPECT_FLOAT_EQ(panel.Find("Header/expSlider").Get<Slider>().Value(), one.experienceBar);
        int lit = 0;
        for (const Handle<Object>& star : panel.Find("Header/Stars").Children()) {
            // The comparison adds 1 for a lit star and 0 for any other picture.
            lit += star->Get<Image>().sprite.Path() == "Icons/Star/lit";
        }
        EXPECT_EQ(lit, one.litStars);
    }
}

TEST_F(StaffWindows, ASkillIsDescribedByItsWholePercentagesOrItsLordsWords) {
    StartInWorkshop();
    SkillInfo skill;
    skill.skillName = "摸鱼";
    skill.skillLevel = SkillLevel::B;
    skill.effectTars = {EffectTar::Mould, EffectTar::Training};
    // The fraction is cut off, not rounded: 12.9 is shown as 12%.
    skill.effectPrecValue = {12.9f, 30};
    EXPECT_EQ(DescribeSkill(skill, 1), "摸鱼 B级 \n主位技能：\n增加12%塑形\n增加30%训练\n");

    // With this table id the text is the lord's own sentence, and the effects set above no longer
    // appear in it.
    skill.skillTableId = -2;
    EXPECT_EQ(DescribeSkill(skill, 2), "摸鱼 B级 \n逆位技能：\n前3周血量不会低于30%");
}

TEST_F(StaffWindows, ACandidatesStrongestAbilityIsRedAndTheWeakestGreen) {
    StartInWorkshop();
    struct Case {
        std::array<int, 4> abilities;
        std::array<Color, 4> colors;
    };
    const Color white = colors::kWhite;
    // On a tie the first ability in order gets the mark, so of 30, 50, 50, 10 only the first 50 is
    // red. When all four are equal, the first is both strongest and weakest, and green wins.
    const Case cases[] = {{{30, 50, 50, 10}, {white, kMarkRed, white, kMarkGreen}},
                          {{40, 40, 40, 40}, {kMarkGreen, white, white, white}},
                          {{9, 8, 8, 9}, {kMarkRed, kMarkGreen, white, white}}};
    // The order must match the abilities array, because both are read with the same index.
    const char* texts[] = {"mould/abtMould", "spiritAttach/abtSpiritAttach", "initiation/abtInitiation",
                           "training/abtTraining"};
    for (const Case& one : cases) {
        SorcererController::instance->PreHireSummoner(1, [] { return CandidateDraw(); });
        Summoner& candidate = *SorcererController::summDic.at(1);
        // tuple_cat turns the array into a tuple, which can then be assigned to the four fields at
        // once. This happens before the window opens, so that it shows these values.
        std::tie(candidate.abtMould, candidate.abtSpiritAttach, candidate.abtInitiation, candidate.abtTraining) =
            std::tuple_cat(one.abilities);
        HireWin::Open({});
        for (size_t i = 0; i < std::size(texts); ++i) {
            EXPECT_EQ(driver->Find(fmt::format("HireWindow/Abilities/{}", texts[i])).Get<Text>().color, one.colors[i])
                << texts[i] << " of " << testing::PrintToString(one.abilities);
        }
        // Closes the window so that the next case opens it afresh for its own candidate.
        Ui().CloseWindow(WindowType::HireWindow);
    }
}

TEST_F(StaffWindows, OnlyTheInfernoKingStandsInFlames) {
    StartInWorkshop();
    // The first flag is the aura, the second the flames. An ordinary candidate has neither, king 1
    // has both, and king 2 has the aura alone.
    const std::pair<CandidateDraw, std::pair<bool, bool>> cases[] = {
        {{.summLevel = 3}, {false, false}},
        {{.isDiablo = true, .diabloId = 1}, {true, true}},
        {{.isDiablo = true, .diabloId = 2}, {true, false}}};
    for (const auto& [draw, looks] : cases) {
        SorcererController::instance->PreHireSummoner(3, [&] { return draw; });
        HireWin::Open({});
        EXPECT_EQ(std::pair(driver->IsShowing("lordAura"), driver->IsShowing("effect_111")), looks) << draw.diabloId;
        Ui().CloseWindow(WindowType::HireWindow);
    }
}

TEST_F(StaffWindows, AHeldPlateDescribesItsOwnSkill) {
    save.staff = 2;
    StartInWorkshop();
    // Renames the skill of the second employee only, so a plate that described the first
    // employee's skill would be noticed.
    SorcererController::Staff().back()->skill_B->skillName = "摸鱼";
    // Presses a plate, copies the description while it is held, and expects the panel to vanish on
    // release.
    const auto hold = [&](std::string_view plate) {
        auto& area = driver->Find(plate).Get<TouchArea>();
        area.OnPress({});
        const std::string description = driver->TextOf("SkillInfoPanel");
        area.OnRelease({});
        EXPECT_FALSE(driver->IsShowing("SkillInfoPanel"));
        return description;
    };
    TapWhenReady("btnSumm");
    EXPECT_THAT(hold("SummInfoPanel(Clone)[2]/Skills/skill_B"), testing::StartsWith("摸鱼"));
    TapWhenReady("SummInfoPanel(Clone)/btnTrain");
    EXPECT_THAT(hold("UserItems/Skills/skill_A"), testing::HasSubstr("主位技能"));
}

/// No layout places the selectable rows, so the test builds one.
class SelectableRows : public WorkshopTest {
protected:
    // Starts the game, opens the training window and assembles a row of the given type in it.
    // Stock must be given before this call, as it starts the workshop.
    template <class Row>
    Row& Place() {
        StartInWorkshop();
        OpenTraining(*this);
        Object& object = Object::Create("Row", &driver->Find("TrainWindow"));
        Object& bar = Object::Create("Bar", &object);
        add = Object::Create("btnAdd", &bar).Add<Button>();
        cancel = Object::Create("btnCancel", &bar).Add<Button>();
        toggle = Object::Create("Toggle", &Object::Create("Book", &object)).Add<Toggle>();

        Row& row = object.Add<Row>();
        // The tests stock table row 1 and expect the row with this idx to show that amount.
        row.idx = 2;
        // Links the picture and texts by field name, as a layout would. The field's value is
        // untyped, so each cast must name the exact handle type that the row declares.
        const Fields fields = FieldsOf(row);
        *static_cast<Handle<Image>*>(fields.Find("img")->value) = Object::Create("img", &object).Add<Image>();
        for (const char* name : {"textName", "textEffect", "textNumber"}) {
            *static_cast<Handle<Text>*>(fields.Find(name)->value) = Object::Create(name, &object).Add<Text>();
        }
        // Lets the row run its first frames only after its index and links are set.
        driver->Step(0.1);
        return row;
    }

    std::string Picked() const { return driver->TextOf("Row/textNumber"); }
    bool IsMouldMarked() const {
        return driver->Find("UserItems/Abilities/mould/abtMould").Get<Text>().color != colors::kWhite;
    }

    // These handles are empty until Place has built the row.
    Handle<Button> add;
    Handle<Button> cancel;
    Handle<Toggle> toggle;
};

// Four presses with 3 held stop at 3/3. Three cancels return to 0/3, which also clears the toggle
// and the mark, and switching the toggle on by itself picks one.
TEST_F(SelectableRows, AMaterialIsPickedUpToWhatIsHeldAndMarksItsAbility) {
    GiveMaterial(*this, 1, 3);
    Place<MaterialItems>();
    for (int press = 0; press < 4; ++press) add->Click();
    EXPECT_EQ(Picked(), "3/3");
    EXPECT_TRUE(toggle->IsOn() && IsMouldMarked());

    for (int press = 0; press < 3; ++press) cancel->Click();
    EXPECT_EQ(Picked(), "0/3");
    EXPECT_FALSE(toggle->IsOn() || IsMouldMarked());
    toggle->SetOn(true);
    EXPECT_EQ(Picked(), "1/3");
}

// Pressing add only opens the details; the count becomes 1/2 once that window is confirmed.
TEST_F(SelectableRows, ABookIsPickedThroughTheDetailWindow) {
    GiveBook(*this, 1, 2);
    Place<SkillBookItems>();
    add->Click();
    EXPECT_EQ(driver->TextOf("UseGoodsDetailsWindow/Frame/itemName"), "主技残卷");
    TapWhenReady("UseGoodsDetailsWindow/Frame/btnConfirm");
    EXPECT_EQ(Picked(), "1/2");
}

}  // namespace
}  // namespace fc
