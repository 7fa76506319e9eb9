/// Makes each window from its template when it is first opened, and keeps it until it is deleted.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/windows/window.h"

namespace fc {
class Canvas;
}

namespace fc::prototype {

class WindowManager : public AllScenesSingleton<WindowManager> {
public:
    /// Makes the root of the windows, and opens those that a game starts with.
    void Init() override;

    /// Shows the window over its siblings. Empty when there is no root or no template.
    Handle<Window> OpenWindow(WindowID id);
    Handle<Window> GetWindow(WindowID id) const;
    bool IsShowing(WindowID id) const;
    void CloseWindow(WindowID id, bool del = false);
    static void HideWindow(const Handle<Window>& window);

    void CloseWindowExceptTopAndBottom();
    /// Clears the screen for another activity, but keeps the windows that hold a making's or the staff's state.
    void CloseWindowExceptTopAndBottomAndCreations();
    void CloseAllWindow();
    void Release();

    Handle<Object> UIRoot() const { return uiRoot; }
    Handle<Canvas> RootCanvas() const;

private:
    enum class Fate { Spared, Hidden, Deleted };

    Handle<Window> CreateWindow(WindowID id);
    void Sweep(Fate (*fateOf)(WindowID));

    Handle<Object> uiRoot;
    /// In creation order.
    std::vector<Handle<Window>> windList;
};

/// The ways in which a window can make an entrance.
class WindowEffect {
public:
    /// Grows from a tenth of its size while it spins three times.
    static void ScaleAndScrollShow(Window& window);
    /// Drops in from above.
    static void BounceGoDown(Window& window);
};

}  // namespace fc::prototype
