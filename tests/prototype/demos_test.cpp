// The developer's components, each tried in a scratch scene.

#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/time/clock.h"
#include "prototype/core/camera_controller.h"
#include "prototype/core/camera_shock.h"
#include "prototype/core/hire_record_file.h"
#include "prototype/prototype_test.h"
#include "prototype/windows/demos/grid_overview.h"
#include "prototype/windows/making/hatch_window.h"
#include "support/log_capture.h"

namespace fc::prototype {
namespace {

// Starts every test in the workshop, so a demo is placed into a game that already runs.
class PrototypeDemos : public PrototypeTest {
protected:
    void SetUp() override { StartInWorkshop(); }

    static Object& Place(std::string_view demo) {
        return ResourcesManager::Instantiate(fmt::format("Demos/{}", demo), Object::Create("Scratch"));
    }
};

TEST_F(PrototypeDemos, EachRespawnShowsItsCharacterInItsOwnTime) {
    Object& stage = Place("Respawn");
    // Joins the first letters of the demos now showing, in the order of the children and not of
    // their appearance. That is why L, which comes a second after S, stands before it.
    const auto shown = [&stage] {
        std::string initials;
        for (const auto& demo : stage.Children()) {
            if (demo->Find("Character").IsActive()) initials += demo->name.front();
        }
        return initials;
    };
    const Light& flash = stage.Find<Light>("Lightning/Light");
    driver->Step(0.1);
    EXPECT_EQ(std::pair(shown(), flash.intensity), std::pair(std::string(), 0.0f));

    // Time counts from this tap: S shows by 0.5 seconds with the flash lit, L by 1.5, and T by 2.5
    // with the flash out again.
    driver->TapAt({270, 200});
    driver->Step(0.5);
    EXPECT_EQ(std::pair(shown(), flash.intensity), std::pair(std::string("S"), 2.0f));
    driver->Step(1);
    EXPECT_EQ(shown(), "LS");
    driver->Step(1);
    EXPECT_EQ(std::pair(shown(), flash.intensity), std::pair(std::string("LST"), 0.0f));
}

TEST_F(PrototypeDemos, TheClipPlaysWhileTheKeyIsHeld) {
    const auto& animator = Place("SorcererTest").Get<SpriteAnimator>();
    // The press has to come first, so that the release has a playing clip to stop. The clip's name
    // outlives the stop.
    for (const bool isHeld : {true, false}) {
        Input::Post(KeyInput{Key::W, isHeld});
        driver->Step(0.1);
        EXPECT_EQ(animator.IsPlaying(), isHeld);
    }
    EXPECT_EQ(animator.CurrentClip(), "hatch");
}

TEST_F(PrototypeDemos, FramesFollowTheTimeUntilTheyAreStopped) {
    HatchWindow::Test();
    Sorcerer& figure = *Staff().GetSorcerer("Back_Sorcerer");
    for (int i = 0; i < 4; ++i) figure.sprites.push_back(VZRCharacter::LoadAndSetSprite(i));
    figure.PlayAnimation();
    driver->Step(0.25);
    const Sprite reached = figure.Picture();
    // Ten frames a second go round four pictures: at 1.25 seconds, 12 % 4 gives picture 0.
    EXPECT_EQ(reached.Path(), fmt::format("prototype/Sprites/巫师{}", FloorToInt(Time::Now() * 10) % 4));

    figure.StopAnimation();
    // In 0.2 seconds a running animation would be two pictures further on, so an unchanged one
    // proves the stop.
    driver->Step(0.2);
    EXPECT_EQ(figure.Picture().Path(), reached.Path());
}

TEST_F(PrototypeDemos, AJitterEndsWhereItBegan) {
    // One is a reference that follows the camera, the other a copy of where it stood at first.
    const Vec2& place = Camera::Main()->Self().anchoredPosition;
    const Vec2 rest = place;
    CameraShock::Instance().Shock(1);
    driver->Step(0.5);
    EXPECT_THAT(Length(place - rest), testing::AllOf(testing::Gt(0), testing::Le(0.5f)));
    // In all 1.1 seconds have passed, just over the length of the shock, and the camera must be
    // back exactly, not nearly.
    driver->Step(0.6);
    EXPECT_EQ(place, rest);
}

TEST_F(PrototypeDemos, ThePlainRigIsDraggedWithinItsRectangle) {
    Object& rig = Object::Create("Rig");
    rig.anchoredPosition = {12, 0};
    rig.Add<CameraController>();
    driver->Step(0.1);
    // The rig starts at 12, outside its rectangle, and is pulled in to the edge without any drag.
    EXPECT_FLOAT_EQ(rig.anchoredPosition.x, 9.9f);
    // Dragging to the right moves the rig to the left, as if the ground were held by the finger.
    driver->Drag({200, 200}, {300, 200});
    EXPECT_LT(rig.anchoredPosition.x, 6);
}

TEST_F(PrototypeDemos, TheSampleRecordIsDatedToday) {
    LogCapture log;
    JsonTest();
    EXPECT_THAT(log.Take(), testing::HasSubstr(R"(Json test: {"HireAndFireRec":[{"year":"第1年","month":"1月")"));
}

TEST(PrototypeGrid, DrawsNothingForAStepOfZero) {
    GridOverview grid;
    grid.gridSize = {2, 0, 1};
    grid.showSub = true;
    EXPECT_TRUE(grid.Lines().empty());
    grid.largeStep = 1;
    // A step of 1 gives 3 positions along x, 1 along y and 2 along z. That makes 1 * 2 lines along
    // x, 3 * 1 along z and 3 * 2 along y. The sub grid is switched on but adds none.
    EXPECT_EQ(grid.Lines().size(), 2u + 3u + 6u);
}

}  // namespace
}  // namespace fc::prototype
