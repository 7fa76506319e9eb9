/// Where the player orders a monster. Its labels are the only store of the choices, so these last from one making to
/// the next.
#pragma once

#include <optional>

#include "prototype/core/singleton.h"
#include "prototype/windows/window.h"

namespace fc {
class Text;
}

namespace fc::prototype {

class SorcererItem;

class HatchWindow : public Window, public SceneInstance<HatchWindow> {
public:
    enum class Choice { Size, Kind, Sp, Target, Skill };

    /// The ticks of each staff member that a making takes.
    static constexpr int kContriTimer = 120;

    /// Each takes the answer of its pick window, and closes that.
    void SizeSelectionUpdate(std::string strSize) { SelectionUpdate(Choice::Size, std::move(strSize)); }
    void KindSelectionUpdate(std::string text) { SelectionUpdate(Choice::Kind, std::move(text)); }
    void SpSelectionUpdate(std::string text) { SelectionUpdate(Choice::Sp, std::move(text)); }
    void SkillSelectionUpdate(std::string text) { SelectionUpdate(Choice::Skill, std::move(text)); }
    /// Takes the zone picked on the map, and comes back from there.
    void TargetSelectionUpdate(std::string text);
    /// Puts a staff row into the slot that was pressed last. False for a row that is chosen already.
    bool SetMainSorcerer(SorcererItem& row);
    int GetMainSorcererNum() const { return mainSorcererNum; }
    /// A developer's check: adds a staff member of the older kind, and logs everyone's powers.
    static void Test();

private:
    void OnCreate() override;
    void OnEnable() override { MoneyCostUpdate(); }
    void OnFrame() override { MoneyCostUpdate(); }

    Text& Label(Choice choice) const;
    void SelectionUpdate(Choice choice, std::string text);
    void OpenPickWindow(Choice choice);
    /// None until the needed choices are made, or when the tables have no price for them.
    std::optional<int> Cost() const;
    void MoneyCostUpdate() const;
    void Confirm();
    void StartToCreateMonster();

    /// The slot being filled, 1 or 2.
    int mainSorcererNum = 0;
    /// Only the row chosen last counts.
    Handle<SorcererItem> preSorcerer;
};

}  // namespace fc::prototype
