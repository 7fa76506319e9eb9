/// Research, paid in prestige. Its entries, with their names and prices, stand in the layout.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class ResearchWindow : public Window, public SceneInstance<ResearchWindow> {
public:
    void PanelWeiWangUpdate() const;

private:
    void OnCreate() override;
};

/// Its children are the entries. Those of the panel named "MonsterPanel" are races, which are then marked as owned.
class ResearchPanel : public Component {
    void OnCreate() override { InitResearchBtns(); }
    void InitResearchBtns();
    void Research(const Object& entry) const;
};

}  // namespace fc::prototype
