/// The base of the tests that play the real game: a fresh writable folder, a driver, and no fault at the end.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "support/temp_folder.h"

namespace fc {

inline constexpr platform::PixelSize kUsualShape{540, 960};
/// The usual one comes last, so that a test goes on with it.
inline constexpr platform::PixelSize kScreenShapes[] = {{540, 1200}, {768, 1024}, kUsualShape};

class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Starts the game on `folder` with `options`, quitting one that runs. Write the files of a situation first.
    Driver& Start();

    /// No text on screen runs out of its box or lacks its dictionary entry.
    void ExpectTextsFit() const;
    /// No text on screen is drawn smaller than the look allows, at 1080 wide.
    void ExpectTextsReadable() const;
    /// A touch gets to every showing, usable control of that window, after scrolling if need be, and none is cut off
    /// by the edge of the screen.
    void ExpectControlsInReach(std::string_view window);
    /// All of these, on a 9:16, a 9:20 and a 3:4 screen.
    void ExpectSoundLayout(std::string_view window);

    TempFolder folder;
    Options options;
    std::optional<Driver> driver;
};

/// Runs each TEST_P of `Fixture`'s subclass once a language:
///
///     using StoreLayout = InBothLanguages<StoreTest>;
///     INSTANTIATE_IN_BOTH_LANGUAGES(StoreLayout);
template <class Fixture = GameTest>
class InBothLanguages : public Fixture, public testing::WithParamInterface<Script> {
protected:
    InBothLanguages() { this->options.language = GetParam(); }
};

inline void PrintTo(Script script, std::ostream* out) { *out << (script == Script::Simplified ? "Hans" : "Hant"); }

#define INSTANTIATE_IN_BOTH_LANGUAGES(Suite)                                                    \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Script::Simplified, Script::Traditional), \
                             testing::PrintToStringParamName())

}  // namespace fc
