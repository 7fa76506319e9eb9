/// The check that every window takes: in both languages and on three shapes of screen, no text leaves its box or lacks
/// its dictionary entry, and no control is out of reach.
///
///     CHECK_WINDOW_LAYOUTS(Stores, WindowCase{"Store", "NormalStoreWindow", [](WorkshopTest& game) {
///         game.StartInWorkshop();
///         game.Open(WindowType::NormalStoreWindow);
///     }});
///
/// With FOURCANDLES_SHOTS set to a folder, each case also leaves its screenshots there.
#pragma once

#include <functional>

#include "support/workshop_test.h"

namespace fc {

struct WindowCase {
    std::string name;
    /// The object whose controls must be in reach.
    std::string window;
    /// Starts the game and brings the window on screen.
    std::function<void(WorkshopTest&)> show;
};

inline void PrintTo(const WindowCase& windowCase, std::ostream* out) { *out << windowCase.name; }

class WindowLayout : public WorkshopTest, public testing::WithParamInterface<std::tuple<WindowCase, Script>> {
public:
    static std::string NameOf(const ParamType& param) {
        return std::get<WindowCase>(param).name + "_" + testing::PrintToString(std::get<Script>(param));
    }
};

#define CHECK_WINDOW_LAYOUTS(Area, ...)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Area, WindowLayout,                                                         \
                             testing::Combine(testing::ValuesIn(std::vector<WindowCase>{__VA_ARGS__}),   \
                                              testing::Values(Script::Simplified, Script::Traditional)), \
                             [](const auto& test) { return WindowLayout::NameOf(test.param); })

}  // namespace fc
