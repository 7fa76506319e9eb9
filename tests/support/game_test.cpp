/*
 * Owns the game that a test plays and holds the layout checks shared by the window tests. Start
 * builds the driver from options, so these must be set first, and the checks need a started game.
 * ExpectSoundLayout repeats the text and control checks on each screen shape and leaves the game
 * at the last one.
 */
#include "support/game_test.h"

#include "driver/reach.h"
#include "engine/graphics/canvas.h"

namespace fc {
namespace {

/// In reference pixels; the smallest body text of the look.
constexpr float kSmallestFontSize = 28;
/// What scaling a text to the screen and back may lose.
constexpr float kSizeRounding = 0.01f;

/// Backdrops bleed past the screen and scrolled things pass its edge; anything else must lie on it.
bool IsCutOff(const Control& control) {
    const Rect rect = ScreenRect(control.Self());
    // One pixel of grace for rounding: a control that begins at -0.5 passes, one at -5 counts as
    // cut off.
    const Rect screen = Rect{Vec2(0), Screen::Size()}.Grown(Vec2(1));
    const bool isBackdrop = rect.Size().x >= Screen::Width();
    return !isBackdrop && !rect.IsEmpty() && !control.Self().TryGetInParents<Clip>() &&
           rect.Intersection(screen) != rect;
}

}  // namespace

GameTest::GameTest() : options{.dataDir = folder.Path(), .size = kUsualShape, .seed = 1} {}

void GameTest::TearDown() {
    if (!driver) return;
    driver->Quit();
    // Read after the quit, so faults raised while quitting count as well.
    EXPECT_THAT(driver->Faults(), testing::IsEmpty());
}

Driver& GameTest::Start() {
    // Ends the previous game and checks its faults before a new one takes its place. The qualified
    // name keeps a derived fixture's TearDown from running here.
    GameTest::TearDown();
    return driver.emplace(options);
}

void GameTest::ExpectTextsFit() const {
    for (const TextInfo& text : driver->Texts()) {
        EXPECT_TRUE(text.fits) << text.path << " runs out of its box: " << text.text;
        EXPECT_THAT(text.text, testing::Not(testing::HasSubstr("<NoKey>"))) << text.path;
    }
}

void GameTest::ExpectTextsReadable() const {
    for (const TextInfo& text : driver->Texts()) {
        if (text.size == 0) continue;
        EXPECT_GE(text.size, kSmallestFontSize - kSizeRounding) << text.path << " is too small to read: " << text.text;
    }
}

void GameTest::ExpectControlsInReach(std::string_view window) {
    for (const Handle<Control>& control : driver->Find(window).AllInChildren<Control>()) {
        if (!control || !control->IsUsable()) continue;
        const Object& object = control->Self();
        EXPECT_FALSE(IsCutOff(*control)) << object.Path() << " is cut off by the edge of the screen";
        if (Reach().PointOn(object)) continue;
        driver->ScrollTo(object.Path());
        // Scrolling lets the game run, which may remove the control, so its handle is asked again
        // before the object is used.
        if (control && !Reach().PointOn(object)) ADD_FAILURE() << object.Path() << ' ' << Reach().Obstacle(object);
    }
}

void GameTest::ExpectSoundLayout(std::string_view window) {
    for (const platform::PixelSize shape : kScreenShapes) {
        SCOPED_TRACE(testing::Message() << window << " at " << shape.x << 'x' << shape.y);
        driver->Resize(shape);
        ExpectTextsFit();
        ExpectTextsReadable();
        ExpectControlsInReach(window);
    }
}

}  // namespace fc
