/*
 * Wraps the driver in polling, so that callers can press controls that are not within reach yet.
 * `Await` looks, scrolls and steps the game by turns, and the presses build on it; the slider,
 * number and entry lookups work on the present screen without waiting for it. Controls may be
 * named by the end of their path.
 */
#include "bot/hands.h"

#include "engine/base/strings.h"

namespace fc::bot {
namespace {

constexpr double kPatienceSeconds = 4;
constexpr double kGlanceSeconds = 0.1;
constexpr int kMostPagesOfList = 12;
constexpr float kNotchesPerPage = 4;

// The first control whose path has this ending wins, so the ending should be long enough to tell
// it from others.
std::optional<Rect> RectOf(const Driver& driver, std::string_view control) {
    for (const ControlInfo& one : driver.Controls()) {
        if (one.path.ends_with(control)) return one.rect;
    }
    return std::nullopt;
}

}  // namespace

bool Hands::Await(std::string_view path) const {
    // About 40 looks at most, with a step of the game between them so that windows can open.
    for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
        if (driver.CanTap(path)) return true;
        try {
            if (driver.IsShowing(path)) driver.ScrollTo(path);
        } catch (const std::runtime_error&) {
            // Its list is still covered.
        }
        driver.Step(kGlanceSeconds);
    }
    return false;
}

bool Hands::Press(std::string_view path) const {
    if (!Await(path)) return false;
    driver.Tap(path);
    return true;
}

bool Hands::PressInTurn(std::initializer_list<std::string_view> paths) const {
    return std::ranges::all_of(paths, [this](std::string_view path) { return Press(path); });
}

void Hands::PushToEnd(std::string_view slider) const {
    // One unit inside the right edge, so that the tap still lands on the slider.
    if (const auto rect = RectOf(driver, slider)) driver.TapAt({rect->max.x - 1, rect->Centre().y});
}

int Hands::NumberAt(std::string_view path) const { return ParseInt(driver.TextOf(path)).value_or(0); }

std::optional<std::string> Hands::EntryNamed(std::string_view window, std::string_view name,
                                             std::string_view list) const {
    constexpr std::string_view kLabel = "/itemName";
    for (int page = 0; page < kMostPagesOfList; ++page) {
        for (const TextInfo& text : driver.Texts()) {
            if (text.text != name || !text.path.ends_with(kLabel) || !Contains(text.path, window)) continue;
            return text.path.substr(0, text.path.size() - kLabel.size());
        }
        const std::optional<Rect> view = list.empty() ? std::nullopt : RectOf(driver, list);
        // Without a list to scroll, a single look decides.
        if (!view) break;
        driver.Wheel(view->Centre(), {0, -kNotchesPerPage});
    }
    return std::nullopt;
}

}  // namespace fc::bot
