#include "game/rules_fixture.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "game/game_components.h"

namespace fc {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kStorySeconds = 1.2f;

// The # attributes refer to objects by the names given further down, so a rename has to be made in
// both places.
constexpr const char* kScene = R"(<Layout>
  <Include file="game/controllers" HatchAnim="#cauldron" histogram="#bar"/>
  <Include file="game/staff" spBall="#SpBallTemplate"/>
  <StandInUi name="ui"/>
  <StandInCauldron name="cauldron"/>
  <StandInBar name="bar" active="false"/>
  <Object name="SpBallTemplate" active="false"><StandInBall name="SpBall"/></Object>
</Layout>)";

}  // namespace

std::optional<std::string> RulesTest::TestFiles::Read(std::string_view path) const {
    // Any other path goes to the shipped folder.
    return path == "scenes/MainScene.xml" ? kScene : ShippedFolder::Read(path);
}

RulesTest::RulesTest() {
    SetLogEnabled(false);
    UseSourceTexts();
    // A fixed seed makes the rolls of a test repeat from run to run.
    Random::Seed(1);
    ComponentRegistry components;
    RegisterGameComponents(components);
    components.Add<ConfigController, StandInUi, StandInCauldron, StandInBar, StandInBall>();
    Scene::AddFamily({"MainScene"}, components);
    Launch();
}

void RulesTest::Launch() {
    BeginGameRun();
    Scene::LoadNow("MainScene");
    PressStart();
}

void RulesTest::PressStart() {
    Run(0.1f);
    GameController::btnStartClicked = true;
    ConfigController::ConfigInit();
    Run(kStorySeconds);
    GameController::gameStart = true;
}

void RulesTest::Run(float seconds) {
    // Whole frames only: 0.1 s is 3 frames, 1.5 s is 45, and 0.01 s rounds to none.
    for (int frame = 0; frame < RoundToInt(seconds * kFramesPerSecond); ++frame) {
        services.BeginFrame();
        engine.Step(1.0f / kFramesPerSecond);
        services.EndFrame();
    }
}

void RulesTest::PassWeeks(int weeks) {
    for (int week = 0; week < weeks; ++week) {
        // Cleared before each week, so a pause left by the test or by the week before does not
        // carry over.
        TimeController::isStop = false;
        TimeController::instance->WeekUpdate();
    }
}

std::vector<std::string> RulesTest::Journal() {
    std::vector<std::string> lines;
    for (const RecordConfig& week : ConfigController::GetConfigRecord().ConfigList) {
        lines.insert(lines.end(), week.records.begin(), week.records.end());
    }
    return lines;
}

MonstereakInfo RulesTest::Plan() {
    MonstereakInfo plan{
        .size = Msize::Mid, .kind = "野兽种", .sp = ConfigController::GetMspUnlockedByIdx(1), .tar = Zone(1)};
    for (Attribute attribute : kAttributes) AttributeOf(plan, attribute) = 20;
    return plan;
}

Monstereak& RulesTest::SendOut(const MonstereakInfo& made) {
    Monstereak& monster = MonstereakController::instance->CreateMonstereak(made);
    monster.ConfirmResult();
    return monster;
}

void RulesTest::DrawCandidates(int count) {
    Staff().PreHireSummoner(count, [] { return CandidateDraw(); });
}

void RulesTest::HireOneMore() {
    DrawCandidates(1);
    // Hiring costs the candidate's bookWage. Without the money HireSummoner asks first and returns
    // false.
    GameController::AddCoin(SorcererController::summDic.at(1)->bookWage);
    ASSERT_TRUE(Staff().HireSummoner(1));
}

void RulesTest::Conquer(int zoneId) { ConfigController::SetTarZonePopulationAndProcess(Zone(zoneId), 0, 100); }

}  // namespace fc
