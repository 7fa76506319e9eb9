/// The saves and taps that the tests of the staff's windows share.
#pragma once

#include "support/workshop_test.h"

namespace fc {

inline constexpr std::string_view kGuideBubble = "GuidWindow/btnDialog";

/// Puts a stack into the bag of the save. `row` is its row in the store's table.
inline void GiveGoods(WorkshopTest& game, bool isBook, int row, int count) {
    nlohmann::json& bag = game.Rows(isBook ? "PlayerSkillConfig.json" : "PlayerMaterialConfig.json");
    const nlohmann::json name = game.Rows(isBook ? "SkillConfig.json" : "MaterialConfig.json").at(row - 1)["NickName"];
    bag.push_back({{"ID", bag.size() + 1},
                   {isBook ? "idxInSkill" : "idxInMaterial", row},
                   {isBook ? "skillBookName" : "materialName", name},
                   {"goodsNum", count}});
}
inline void GiveMaterial(WorkshopTest& game, int row, int count) { GiveGoods(game, false, row, count); }
inline void GiveBook(WorkshopTest& game, int row, int count) { GiveGoods(game, true, row, count); }

inline nlohmann::json& FirstEmployee(WorkshopTest& game) { return game.Rows("PlayerSummConfig.json").front(); }

inline void TapInTurn(WorkshopTest& game, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) game.TapWhenReady(path);
}

/// From the workshop, through the staff window, to the unfolded scrolls.
inline void OpenRecruitment(WorkshopTest& game, std::string_view button) {
    TapInTurn(game, {"btnSumm", button});
    game.Play().Step(1.5);
}

inline void OpenTraining(WorkshopTest& game) { TapInTurn(game, {"btnSumm", "SummInfoPanel(Clone)/btnTrain"}); }

/// Lets time run until a touch gets to `path`, confirming the tips and events that come up meanwhile. False
/// when the time ran out.
inline bool ComesUp(WorkshopTest& game, std::string_view path, double atMostSeconds) {
    constexpr double kStride = 0.5;
    Driver& play = game.Play();
    for (double played = 0; !play.CanTap(path); played += kStride) {
        if (played > atMostSeconds) return false;
        for (const ControlInfo& control : play.Controls()) {
            if (!control.path.starts_with("UIRoot/TipsWindow/") && !control.path.starts_with("UIRoot/EventTip/"))
                continue;
            play.Tap(control.path);
            break;
        }
        play.Step(kStride);
    }
    return true;
}

inline void PlayUntil(WorkshopTest& game, std::string_view path, double atMostSeconds) {
    if (!ComesUp(game, path, atMostSeconds)) throw std::runtime_error(std::string(path) + " did not come up in time");
}

/// Taps the host's speech that many times, waiting for each roll of names.
inline void ListenToHost(WorkshopTest& game, int taps) {
    for (int tap = 0; tap < taps; ++tap) game.TapWhenReady("WordsPanel");
}

}  // namespace fc
