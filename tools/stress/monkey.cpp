/*
 * Plays the game at random and throws on a fault or a dead end. LetMonkeyPlay alternates bouts of
 * the monkey's actions with turns of a bot on the same driver, and now and then has the bot prove
 * that there is still a way on. Each action is drawn by weight, finds its target through
 * ChooseControl or PointIn, and returns a text that can be printed. The dice here all descend from
 * the seed in the options, so adding, dropping or reordering a draw changes what a given seed
 * plays.
 */
#include "stress/monkey.h"

#include <fmt/core.h>

#include "bot/bot.h"
#include "stress/stress.h"

namespace fc::stress {
namespace {

// Repeats serve as weights: four of the nine entries are zero, so the next action often comes
// while things still move.
constexpr std::array kPauseSeconds{0.0, 0.0, 0.0, 0.0, 0.03, 0.1, 0.2, 0.4, 0.7};
constexpr float kLongestWaitSeconds = 6;
constexpr int kDrawsPerChoice = 3;
constexpr float kMostNotches = 8;
constexpr std::array kWords{
    "魔", "小怪兽", "a", " ", "0", "-1", "<b>", "</color>", "{}%s\\\"", "XXXX_", "一二三四五六七八九十"};
constexpr std::array kKeys{Key::Backspace, Key::Delete, Key::Left, Key::Home, Key::End, Key::Enter, Key::Escape};
constexpr platform::PixelSize kShapes[] = {{540, 960}, {540, 1200}, {768, 1024}};

constexpr int kActionsPerRestart = 700;
constexpr int kLongestBout = 120;
constexpr int kBoutsPerProof = 6;
constexpr int kMostTurnsOfBot = 16;

// Gives a reference into the choices, which must not be empty and must outlive its use.
const auto& OneOf(RandomSource& dice, const auto& choices) {
    return choices[dice.Range(0, static_cast<int>(std::size(choices)))];
}

// The exception carries the bot's description of the screen and ends the trial, so it becomes the
// printed reason for the failure.
void RequireWayOn(bot::Bot& bot) {
    if (!bot.GetCalendarMoving()) throw std::runtime_error("dead end; in reach:\n" + bot.DescribeScreen());
}

}  // namespace

std::string Monkey::Act() {
    // The shares must add up to 100, or the walk below could run past the end of the table.
    static constexpr std::pair<int, std::string (Monkey::*)()> kPercentages[] = {
        {62, &Monkey::TapControl}, {12, &Monkey::TapAgain}, {5, &Monkey::TapAnywhere}, {5, &Monkey::Drag},
        {2, &Monkey::TurnWheel},   {4, &Monkey::Type},      {2, &Monkey::PressKey},    {1, &Monkey::Blur},
        {1, &Monkey::Resize},      {6, &Monkey::Wait}};

    auto deed = std::begin(kPercentages);
    // Takes off each share until the roll falls within one. A roll of 75 loses 62, then 12, and
    // the 1 left is below 5: TapAnywhere.
    for (int roll = dice.Range(0, 100); roll >= deed->first; ++deed) roll -= deed->first;
    const std::string what = (this->*deed->second)();
    const double pause = OneOf(dice, kPauseSeconds);
    // The deed may have ended the game, so this is asked only after it.
    if (driver.IsRunning()) driver.Step(pause);
    return fmt::format("{}, then {} s", what, pause);
}

std::string Monkey::TapControl() {
    const std::optional<ControlInfo> control = ChooseControl();
    return control ? TapAt(PointIn(control->rect)) : TapAnywhere();
}

// The point stays the same even if the screen has changed since. Before any tap it is the corner
// at 0, 0.
std::string Monkey::TapAgain() { return TapAt(lastTap); }

std::string Monkey::TapAnywhere() { return TapAt(PointIn(window)); }

std::string Monkey::Drag() {
    const Vec2 from = PointOnControl();
    const Vec2 to = PointIn(window);
    driver.Drag(from, to);
    return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
}

std::string Monkey::TurnWheel() {
    const Vec2 point = PointOnControl();
    driver.Wheel(point, {0, dice.Range(-kMostNotches, kMostNotches)});
    return fmt::format("wheel {:.0f} {:.0f}", point.x, point.y);
}

std::string Monkey::Type() {
    // With nothing in focus a tap takes the place of the typing.
    if (!Input::Focus()) return TapControl();
    const std::string word = OneOf(dice, kWords);
    driver.Type(word);
    return "type " + word;
}

std::string Monkey::PressKey() {
    const Key key = OneOf(dice, kKeys);
    driver.PressKey(key);
    return fmt::format("key {}", static_cast<int>(key));
}

std::string Monkey::Blur() {
    driver.Blur();
    return "blur";
}

std::string Monkey::Resize() {
    const platform::PixelSize shape = OneOf(dice, kShapes);
    // Later points are drawn from this rectangle, so it has to follow the new size.
    window.max = Vec2(shape);
    driver.Resize(shape);
    return fmt::format("resize {}x{}", shape.x, shape.y);
}

std::string Monkey::Wait() {
    const float seconds = dice.Range(0.0f, kLongestWaitSeconds);
    driver.Step(seconds);
    return fmt::format("step {:.1f}", seconds);
}

// Draws three times, repeats allowed, and keeps the control chosen least often so far. Gives
// nothing when no control is in reach, and callers then fall back on the whole window.
std::optional<ControlInfo> Monkey::ChooseControl() {
    const std::vector<ControlInfo> controls = driver.Controls();
    if (controls.empty()) return std::nullopt;
    // With an even draw it would spend a third of its time in the few windows that the top bar opens.
    const ControlInfo* chosen = &OneOf(dice, controls);
    for (int draw = 1; draw < kDrawsPerChoice; ++draw) {
        const ControlInfo& other = OneOf(dice, controls);
        // A path not seen before is entered with a count of 0, so it beats any that was chosen
        // earlier. On a tie the earlier draw stays: counts of 5, 2 and 2 give the second.
        if (timesChosen[other.path] < timesChosen[chosen->path]) chosen = &other;
    }
    ++timesChosen[chosen->path];
    // A copy, since the list it points into ends with this call.
    return *chosen;
}

Vec2 Monkey::PointIn(const Rect& rect) {
    return {dice.Range(rect.min.x, rect.max.x), dice.Range(rect.min.y, rect.max.y)};
}

Vec2 Monkey::PointOnControl() {
    const std::optional<ControlInfo> control = ChooseControl();
    return PointIn(control ? control->rect : window);
}

std::string Monkey::TapAt(Vec2 point) {
    lastTap = point;
    return "tap " + driver.TapAt(point).value_or("nothing");
}

// The options must hold a seed, which is read without a check.
void LetMonkeyPlay(const Options& options, const Request& request) {
    Driver driver(options);
    RandomSource dice(*options.seed);
    // The monkey has dice of its own, so its draws do not shift those that set the bouts and
    // restarts.
    Monkey monkey(driver, dice.Next());
    bot::Bot bot(driver);
    // Prints before it checks, so that the last line shown is the action that led to the fault.
    const auto note = [&](std::string_view what) {
        if (request.isVerbose) fmt::print(stderr, "{}\n", what);
        RequireNoFault(driver);
    };

    int proofs = 0;
    for (int actions = 0; actions < request.actions;) {
        // At least one action, so the outer loop always advances, and never past the number
        // requested: from 950 of 1000, a bout of 80 ends at 1000.
        const int endOfBout = std::min(actions + dice.Range(1, kLongestBout), request.actions);
        for (; actions < endOfBout; ++actions) {
            // A restart counts as an action. It is forced when the game has ended, and otherwise
            // comes about once in 700.
            const bool restarts = !driver.IsRunning() || dice.Range(0, kActionsPerRestart) == 0;
            if (restarts) driver.Restart();
            note(restarts ? "restart" : monkey.Act());
        }
        // The last bout is always followed by a proof, the others about one time in six.
        if (actions == request.actions || dice.Range(0, kBoutsPerProof) == 0) {
            RequireWayOn(bot);
            ++proofs;
        }
        // On its own the monkey would seldom finish a plan, and so never see what follows one.
        int turns = dice.Range(0, kMostTurnsOfBot);
        // The count drops at each asking: with 3 turns the condition is false three times and then
        // true.
        bot.PlayUntil([&] { return turns-- == 0; });
        note("the bot has played");
    }
    // Quitting can bring out a fault too, hence one more check after it.
    driver.Quit();
    RequireNoFault(driver);
    fmt::print("{} actions, {} times a way on\n", request.actions, proofs);
}

}  // namespace fc::stress
