/// The menu, the one window that leaves the clock running.
#pragma once

#include "prototype/windows/window.h"

namespace fc::prototype {

class MenuWindow : public Window {
public:
    /// Whether a making runs.
    static bool HatchJudge();

private:
    void OnCreate() override;
};

/// Makes any object open the menu.
class ButtonMenuClick : public Component {
    void OnFirstFrame() override;
};

/// A page kept for a yearly review. The award is held on the stage instead.
class AnnualEvaluationWindow : public Window {};

}  // namespace fc::prototype
