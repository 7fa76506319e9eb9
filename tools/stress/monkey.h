/// A player with no plan: it taps, drags and types at random, often before the last thing has finished moving.
#pragma once

#include <map>

#include "driver/driver.h"
#include "engine/base/random.h"

namespace fc::stress {

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), dice(seed) {}

    /// Does one thing to the running game, perhaps waits a little, and tells what it did.
    std::string Act();

private:
    std::string TapControl();
    std::string TapAgain();
    std::string TapAnywhere();
    std::string Drag();
    std::string TurnWheel();
    std::string Type();
    std::string PressKey();
    std::string Blur();
    std::string Resize();
    std::string Wait();

    std::optional<ControlInfo> ChooseControl();
    Vec2 PointIn(const Rect& rect);
    Vec2 PointOnControl();
    std::string TapAt(Vec2 point);

    Driver& driver;
    RandomSource dice;
    Rect window{{0, 0}, {540, 960}};
    Vec2 lastTap{0};
    std::map<std::string, int> timesChosen;
};

}  // namespace fc::stress
