/*
 * Plays the prototype by tapping interface paths and stepping its clock, and reads results back
 * from text widgets. The helpers nest: MakeMonster runs StartMaking, which runs Plan, so a test
 * calls one of the three and not a chain of them. Plan expects the workshop that StartInWorkshop
 * leaves behind, and FightToResult picks up from CreationDoneWindow.
 */
#include "prototype/prototype_test.h"

#include "engine/widgets/text.h"

namespace fc::prototype {

void PrototypeTest::Boot(const std::string& scene) {
    SetLogSink([](LogLevel, std::string_view) {});
    options.scene = scene;
    Start();
    if (scene == "LogoScene") {
        driver->Step(0.1);
        driver->Tap("btnNewGame");
    }
    ASSERT_TRUE(driver->StepUntil([this] { return driver->CanTap("btnSure"); }, 5));
}

void PrototypeTest::StartInWorkshop() {
    Boot();
    driver->Tap("btnSure");
}

void PrototypeTest::Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) driver->Tap(path);
}

std::string PrototypeTest::ValueOf(std::string_view path) const { return driver->Find(path).Get<Text>().Value(); }

bool PrototypeTest::PlayUntil(std::string_view path, double atMostSeconds) {
    constexpr double kGlance = 0.5;
    // The path is looked for before a step, so a limit of 200 gives 400 looks, at 0 to 199.5
    // seconds. The target is checked ahead of the interruptions, which are then tapped away so
    // that they cannot hold up the play.
    for (double seconds = 0; seconds < atMostSeconds; seconds += kGlance) {
        if (driver->CanTap(path)) return true;
        for (const char* interruption : {"EventBar/Button", "WordsPanel"}) {
            if (driver->CanTap(interruption)) driver->Tap(interruption);
        }
        driver->Step(kGlance);
    }
    return false;
}

void PrototypeTest::Plan(int zone) {
    Tap({"btnCreate", "btnMonsterSize", "btnSmall", "btnMonsterKinds", "btnBeast", "btnMonsterSp", "btnHAtk"});
    Tap({"btnAttackTarget", "btnZone_" + std::to_string(zone), "ZoneInfo/btnConfirm"});
}

void PrototypeTest::StartMaking(int zone) {
    Plan(zone);
    driver->Tap("HatchWindow/btnConfirm");
}

void PrototypeTest::MakeMonster(int zone) {
    StartMaking(zone);
    ASSERT_TRUE(PlayUntil("btnNext", kLongestMaking));
    driver->Tap("btnNext");
    driver->Step(2.1);
}

void PrototypeTest::FightToResult() {
    driver->Tap("CreationDoneWindow/btnConfirm");
    ASSERT_TRUE(PlayUntil("Middle/btnConfirm", kLongestBattle));
}

void PrototypeTest::VisitWildLand() { Tap({"btnSorcerers", "btnRecruit1", "imgWildLand"}); }

}  // namespace fc::prototype
