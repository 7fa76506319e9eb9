/*
 * Works out a bonus for each attribute from the caught balls when the window opens, and hands the
 * bonuses to the making only on confirm. OnEnable must have filled them before Confirm passes them
 * on.
 */
#include "screens/main/making/ball_collection_end_win.h"

#include "engine/widgets/text.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr std::pair<BallColor, std::string_view> kCountTexts[] = {
    {BallColor::Blue, "Blue/textBBall"}, {BallColor::Red, "Red/textRBall"}, {BallColor::Yellow, "Yellow/textYBall"}};

/// A blue ball is worth the level of the magic circle.
constexpr int kBlueBallsPerYellow = 3;
constexpr int kRedBallPenalty = 3;

// Only the good balls are scaled by the circle's level. At level 2, 4 blue, 1 yellow and 3 red
// balls give (4 + 1 * 3) * 2 - 3 * 3 = 5. Enough red balls make the bonus negative.
int BonusOf(Attribute attribute) {
    const auto caught = [&](BallColor color) {
        return SorcererController::Caught(color).byAttribute[IndexOf(attribute)];
    };
    const int goodBalls = caught(BallColor::Blue) + caught(BallColor::Yellow) * kBlueBallsPerYellow;
    return goodBalls * GameController::curTotemId - caught(BallColor::Red) * kRedBallPenalty;
}

}  // namespace

void BallCollectionEndWin::OnCreate() {
    WhenClicked("btnConfirm", [this] { Confirm(); });
}

void BallCollectionEndWin::OnEnable() {
    Making::isCollection = false;
    if (TimeController::instance->Date().HasMysteryStore()) Ui().ShowOrHideMysteryStore(true);

    for (const auto& [color, path] : kCountTexts) {
        Find<Text>(path).Set("x " + std::to_string(SorcererController::Caught(color).count));
    }
    for (Attribute attribute : kAttributes) {
        const int bonus = BonusOf(attribute);
        AttributeOf(bonuses, attribute) = bonus;
        // The plus is put in by hand, since std::to_string writes a sign only for negative
        // numbers; 0 stays bare.
        AttributeTexts(Self())[attribute].Set(TintedByChange((bonus > 0 ? "+" : "") + std::to_string(bonus), bonus));
    }
}

void BallCollectionEndWin::Confirm() const {
    TimeController::isStop = false;
    // The bonuses are handed over first, so that the save comes after them.
    Ui().AttributesInfoUpdate(bonuses);
    Making::Save();
    Ui().CloseWindow(WindowType::BallCollectionEndWin);
}

}  // namespace fc
