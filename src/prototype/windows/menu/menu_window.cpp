/*
 * Connects the menu's buttons to their windows, and lets a component's own object open the menu.
 * SwitchingTo builds the handler that clears the screen and opens one window.
 */
#include "prototype/windows/menu/menu_window.h"

#include "prototype/core/event_trigger_listener.h"
#include "prototype/windows/making/result_windows.h"
#include "prototype/windows/top_window.h"
#include "prototype/windows/window_manager.h"

namespace fc::prototype {
namespace {

Action SwitchingTo(WindowID id) {
    return [id] {
        // Tested at the press and not when the handler is built, since a monster may come to await
        // its name in between. The press then changes nothing.
        if (CreationDoneWindow::AwaitsName()) return;
        // Closing comes first; the other way round, the window just opened could be closed as
        // well.
        WindowManager::Instance().CloseWindowExceptTopAndBottomAndCreations();
        WindowManager::Instance().OpenWindow(id);
    };
}

}  // namespace

bool MenuWindow::HatchJudge() { return TopWindow::IsMaking(); }

void MenuWindow::OnCreate() {
    OnClick(Find("btnStore"), "商店", SwitchingTo(WindowID::NormalStoreWindow));
    OnClick(Find("btnResearch"), "研究", SwitchingTo(WindowID::ResearchWindow));
    OnClick(Find("btnRecord"), "记录", SwitchingTo(WindowID::RecAndArtWindow));
    OnClick(Find("btnSet"), "设置");
}

void ButtonMenuClick::OnFirstFrame() {
    OnClick(Self(), "=== 菜单按钮被点击 === ", [] { WindowManager::Instance().OpenWindow(WindowID::MenuWindow); });
}

}  // namespace fc::prototype
