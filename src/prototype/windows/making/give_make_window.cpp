/*
 * Shows the judges' marks, and rolls a number up to a random score before a verdict is written.
 * ScrollText draws the score from the attributes at its start, so these have to be filled in by
 * then. It counts up in whole numbers with growing pauses and leaves the number it stopped at in
 * lastNumber, from which SetTotalMake picks a row of the verdict table.
 */
#include "prototype/windows/making/give_make_window.h"

#include "engine/base/random.h"
#include "engine/widgets/text.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

/// The highest score of each bracket of verdicts but the last.
constexpr int kBracketTops[] = {20, 40, 60, 80, 90, 99};
constexpr int kVerdictsPerBracket = 5;
/// What the sheet says while the score still rises, so that it never shows the last monster's verdict or nothing.
constexpr char kDeliberation[] = "评委们正在交头接耳……";

float StepSeconds(int count, float score) {
    // Leaving early at 0 also avoids 0 / 0 when the score itself is 0. For a score of 60, counts
    // up to 20 last 0.03 seconds, up to 30 0.04, up to 40 0.05, and the rest 0.1.
    if (count == 0) return 0.01f;
    const float share = static_cast<float>(count) / score;
    return share <= 1 / 3.0f ? 0.03f : share <= 1 / 2.0f ? 0.04f : share <= 2 / 3.0f ? 0.05f : 0.1f;
}

}  // namespace

void GiveMakeWindow::OnCreate() {
    OnClick(Find("btnNext"), "点击继续 怪兽开始破坏目标区域", [this] {
        WindowManager::Instance().OpenWindow(WindowID::CreationDoneWindow);
        Close();
    });
}

void GiveMakeWindow::GetMonsterAttibutesAndGiveMake(const PhaseTotals& totals) const {
    int sum = 0;
    for (size_t i = 0; i < totals.size(); ++i) {
        Find<Text>(fmt::format("Make{}", i + 1)).Set(totals[i] / 2);
        // Adds the whole totals and halves only the sum, so odd totals are not rounded twice: 5,
        // 5, 0 and 0 show marks of 2, 2, 0 and 0, but a total of 5.
        sum = SaturatingAdd(sum, totals[i]);
    }
    Find<Text>("TotalMake").Set(sum / 2);
}

void TextNumScroll::OnCreate() {
    BecomeInstance();
    // The resting place, to which the number returns before each hop; otherwise the hops would add
    // up and carry it away.
    oPos = Find("Make1").anchoredPosition;
}

Routine TextNumScroll::ScrollText() {
    constexpr Vec2 kHop{0, 0.3f};

    auto& number = Find<Text>("Make1");
    Find<Text>("TotalMake").Set(kDeliberation);
    DrawScore(kCharm);
    int count = 0;
    for (isScroll = true; isScroll; ++count) {
        const float seconds = StepSeconds(count, finalScore);
        number.Set(count);
        number.Self().anchoredPosition = oPos;
        const Tween hop = Animate().AnchoredMove(number.Self(), oPos + kHop, seconds).SetEase(Ease::Linear);
        co_await WaitSeconds(seconds);
        // Ends this hop before the next pass puts the number back, so that two tweens never pull
        // at it together.
        hop.Kill();
        if (count >= FloorToInt(finalScore)) isScroll = false;
    }
    number.Self().anchoredPosition = oPos;
    // The loop's increment runs after the last pass too, hence the - 1. A score of 7.8 shows 7
    // last and leaves count at 8. A stop through SetScroll likewise keeps the number then on
    // display.
    lastNumber = count - 1;
    SetTotalMake();
}

void TextNumScroll::DrawScore(Attribute end) {
    constexpr float kLeastDivisor = 5.5f;
    constexpr int kDivisorSpread = 11;

    finalScore = 0;
    for (int counted = 0; counted < end; ++counted) {
        DebugHelper::Log("_attributeList[i]: {}", attributes[counted]);
        // Each attribute gets its own divisor of at least 5.5, so a value of 55 adds 10 at most,
        // and the same attributes can score differently at each draw.
        const float divisor = kLeastDivisor + static_cast<float>(Random::Range(0, kDivisorSpread));
        finalScore += static_cast<float>(attributes[counted]) / divisor;
    }
}

void TextNumScroll::SetTotalMake() const {
    // Finds the first top that is not below the number, so a top belongs to its own bracket: 20
    // gives bracket 0, 21 gives bracket 1, whose rows start at 6, and 100 gives the last bracket,
    // 6.
    const auto bracket =
        static_cast<int>(std::ranges::lower_bound(kBracketTops, lastNumber) - std::begin(kBracketTops));
    // The table's first row is never used.
    const int position = 1 + bracket * kVerdictsPerBracket + Random::Range(0, kVerdictsPerBracket);
    // If the table has no such row, the deliberation text stays.
    if (const auto* verdict = EntryAt(DataManager::Instance().makeData, position)) {
        Find<Text>("TotalMake").Set(verdict->words);
    }
}

}  // namespace fc::prototype
