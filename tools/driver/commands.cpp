/*
 * Turns a line of text into a call on the driver and a line of JSON. `Answer` hands the line to
 * `Run`, which looks up its first word in `kCommands` and calls the function there with the rest
 * of the line and an answer that already says ok. That function adds its results or throws. `Run`
 * turns `BadArguments` into the usage of the command, and `Answer` turns an exception into an
 * answer with the error. Nothing is kept here between lines.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/base/faults.h"
#include "engine/base/strings.h"

namespace fc {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of `Control::Kind`, so the order here must be that of its enumerators.
constexpr std::array kKindNames = {"button", "toggle", "slider", "input", "scroll", "sprite"};
// The place of a name is cast to `Key`, so the order must match that enum. The usage of `key` in
// `kCommands` repeats the names.
constexpr std::array<std::string_view, 10> kKeyNames = {"backspace", "delete", "left",   "right", "home",
                                                        "end",       "enter",  "escape", "plus",  "minus"};
// With this bound `step` asks for at most 1e7 * 30 = 3e8 frames, which still fits an int.
constexpr float kLargestNumber = 1e7f;

/// The rest of a command's line does not fit it.
struct BadArguments {};

/// What follows a command's name.
struct Arguments {
    std::string_view Text() const {
        if (Trim(rest).empty()) throw BadArguments();
        return Trim(rest);
    }

    template <size_t kCount>
    std::array<float, kCount> Numbers() const {
        const std::vector<std::string_view> words = Words(rest);
        if (words.size() != kCount) throw BadArguments();
        std::array<float, kCount> numbers;
        std::ranges::transform(words, numbers.begin(), [](std::string_view word) {
            const std::optional<float> number = ParseFloat(word);
            // Negated so that NaN is refused too: it compares false with everything, and `>
            // kLargestNumber` would let it through.
            if (!number || !(std::abs(*number) <= kLargestNumber)) throw BadArguments();
            return *number;
        });
        return numbers;
    }

    std::string_view rest;
};

struct Command {
    /// Its name, and what follows it.
    std::string_view usage;
    void (*run)(Driver& driver, Arguments arguments, Json& answer);
};

Json ToJson(const Rect& rect) {
    // The corners are rounded and the size is taken between them, so rectangles that share an edge
    // still do: 10.4 to 20.6 gives 10 and a width of 11.
    const glm::ivec2 min(RoundToInt(rect.min.x), RoundToInt(rect.min.y));
    return {min.x, min.y, RoundToInt(rect.max.x) - min.x, RoundToInt(rect.max.y) - min.y};
}

void Step(Driver& driver, Arguments arguments, Json&) {
    const auto [seconds] = arguments.Numbers<1>();
    if (seconds < 0) throw BadArguments();
    driver.Step(seconds);
}

void ListControls(Driver& driver, Arguments, Json& answer) {
    // Set before the loop so that an empty screen gives [] and not null. Adding another key to
    // `answer` could move this element and leave `list` dangling.
    Json& list = answer["controls"] = Json::array();
    for (const auto& [path, kind, label, rect] : driver.Controls()) {
        list.push_back({{"path", path},
                        {"kind", kKindNames[static_cast<size_t>(kind)]},
                        {"label", label},
                        {"rect", ToJson(rect)}});
    }
}

void ListTexts(Driver& driver, Arguments, Json& answer) {
    Json& list = answer["texts"] = Json::array();
    for (const auto& [path, text, rect, fits, size] : driver.Texts()) {
        list.push_back({{"path", path}, {"text", text}, {"rect", ToJson(rect)}, {"fits", fits}, {"size", size}});
    }
}

void TapAt(Driver& driver, Arguments arguments, Json& answer) {
    const auto [x, y] = arguments.Numbers<2>();
    const std::optional<std::string> taker = driver.TapAt({x, y});
    answer["path"] = taker ? Json(*taker) : Json();
}

void Drag(Driver& driver, Arguments arguments, Json&) {
    const auto [x1, y1, x2, y2] = arguments.Numbers<4>();
    driver.Drag({x1, y1}, {x2, y2});
}

void Wheel(Driver& driver, Arguments arguments, Json&) {
    const auto [x, y, notches] = arguments.Numbers<3>();
    driver.Wheel({x, y}, {0, notches});
}

void PressKey(Driver& driver, Arguments arguments, Json&) {
    const auto name = std::ranges::find(kKeyNames, arguments.Text());
    if (name == kKeyNames.end()) throw BadArguments();
    driver.PressKey(static_cast<Key>(name - kKeyNames.begin()));
}

// The first word of a usage is the name that is looked up. `type` takes the rest untrimmed, so
// that blanks can be typed: with two blanks before "a", one of them is typed too. Commands that
// take no arguments ignore what follows them.
constexpr Command kCommands[] = {
    {"step SECONDS", Step},
    {"controls", ListControls},
    {"texts", ListTexts},
    {"tap PATH", [](Driver& driver, Arguments path, Json&) { driver.Tap(path.Text()); }},
    {"tap-at X Y", TapAt},
    {"drag X1 Y1 X2 Y2", Drag},
    {"wheel X Y NOTCHES", Wheel},
    {"scroll-to PATH", [](Driver& driver, Arguments path, Json&) { driver.ScrollTo(path.Text()); }},
    {"type TEXT", [](Driver& driver, Arguments text, Json&) { driver.Type(text.rest); }},
    {"key backspace|delete|left|right|home|end|enter|escape|plus|minus", PressKey},
    {"setting KEY", [](Driver& driver, Arguments key, Json& answer) { answer["value"] = driver.Setting(key.Text()); }},
    {"table FILE", [](Driver& driver, Arguments file, Json& answer) { answer["rows"] = driver.Table(file.Text()); }},
    {"shot FILE", [](Driver& driver, Arguments file, Json&) { driver.Shot(file.Text()); }},
    {"blur", [](Driver& driver, Arguments, Json&) { driver.Blur(); }},
    {"faults", [](Driver& driver, Arguments, Json& answer) { answer["faults"] = driver.Faults(); }},
    {"restart", [](Driver& driver, Arguments, Json&) { driver.Restart(); }},
    {"quit", [](Driver& driver, Arguments, Json&) { driver.Quit(); }},
};

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find_first_of(" \t")); }

Json Run(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const std::string_view name = FirstWord(line);
    const auto command = std::ranges::find(kCommands, name, [](const Command& c) { return FirstWord(c.usage); });
    if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));

    Json answer{{"ok", true}};
    try {
        // Skips the name and one blank. For "quit" that would be 5 of 4 characters, where substr
        // throws, hence the bound.
        command->run(driver, {line.substr(std::min(name.size() + 1, line.size()))}, answer);
    } catch (const BadArguments&) {
        // `BadArguments` is no std::exception, so `Answer` would not catch it.
        throw std::runtime_error(fmt::format("usage: {}", command->usage));
    }
    return answer;
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
    Json answer;
    try {
        answer = Run(driver, line);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", Faults::Describe(error)}};
    }
    // Without `replace`, text that is not valid UTF-8 would make `dump` throw here, outside the
    // try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace fc
