/// The base of the tests that play the prototype.
#pragma once

#include <gmock/gmock.h>

#include "prototype/game/player_item_manager.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/window_manager.h"
#include "support/game_test.h"

namespace fc::prototype {

class PrototypeTest : public GameTest {
protected:
    static constexpr double kLongestMaking = 200;
    static constexpr double kLongestBattle = 400;

    /// Starts from that scene, and waits out the splash.
    void Boot(const std::string& scene = "MainTest");
    /// Boots, and acknowledges the opening hint.
    void StartInWorkshop();

    void Tap(std::initializer_list<std::string_view> paths);
    std::string TextOf(std::string_view path) const { return driver->TextOf(path); }
    /// The value of that one text, without its caption.
    std::string ValueOf(std::string_view path) const;
    /// Whether the object showed within that time. Events and awards that come in the way are clicked through.
    bool PlayUntil(std::string_view path, double atMostSeconds);

    /// Fills in the making window for a small beast, which costs 800.
    void Plan(int zone);
    void StartMaking(int zone);
    /// Plays a making up to the window that asks for the name.
    void MakeMonster(int zone);
    void FightToResult();
    /// Opens the hiring carousel over the staff window.
    void VisitWildLand();

    static PlayerItemManager& Wallet() { return PlayerItemManager::Instance(); }
    static SorcererManager& Staff() { return SorcererManager::Instance(); }
    static WindowManager& Windows() { return WindowManager::Instance(); }
};

}  // namespace fc::prototype
