/// Patient taps: they wait for a control to come within reach, and give up quietly when something else is in the way.
#pragma once

#include "driver/driver.h"

namespace fc::bot {

class Hands {
public:
    explicit Hands(Driver& driver) : driver(driver) {}

    /// Whether a touch gets to it now or soon, after scrolling if need be.
    bool Await(std::string_view path) const;
    bool Press(std::string_view path) const;
    /// Stops at the first that cannot be pressed.
    bool PressInTurn(std::initializer_list<std::string_view> paths) const;
    /// Sets a slider that is within reach as high as it will go.
    void PushToEnd(std::string_view slider) const;
    /// 0 when the text is not a number.
    int NumberAt(std::string_view path) const;
    /// The path of the entry in that window whose "itemName" reads `name`, scrolling the list if one is given.
    std::optional<std::string> EntryNamed(std::string_view window, std::string_view name,
                                          std::string_view list = {}) const;

    Driver& driver;
};

}  // namespace fc::bot
