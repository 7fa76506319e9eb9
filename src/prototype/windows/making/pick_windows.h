/// The small windows in which the choices of a making are picked. A choice is the label of the button that was pressed.
#pragma once

#include "prototype/windows/making/hatch_window.h"

namespace fc::prototype {

class PickWindow : public Window {
protected:
    struct Option {
        const char* button;
        const char* trace = nullptr;
    };
    /// The making window's operation that takes this window's pick.
    using Update = void (HatchWindow::*)(std::string);

    void Offer(Update update, std::initializer_list<Option> options);
    /// Hands the last pick to the making window, if that shows.
    void Send(Update update) const;

private:
    std::string strText;
};

class SubWindowSize : public PickWindow {
    void OnCreate() override;
};

class SubWindowKinds : public PickWindow {
    void OnCreate() override;
};

class SubWindowSp : public PickWindow {
    void OnCreate() override;
};

class SubWindowSkill : public PickWindow {
    void OnCreate() override;
};

/// The list of continents that the world map has replaced.
class SubWindowTarget : public PickWindow {
    void OnCreate() override;
};

}  // namespace fc::prototype
