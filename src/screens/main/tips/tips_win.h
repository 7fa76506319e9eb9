/// The message dialog, and its copies for particular kinds of news. Show one through `UIController`.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fc {

class TipsWin : public Component {
public:
    /// Each message starts with the confirm button alone, and with no action.
    void ShowTips(const std::string& tip);
    /// Changes the text alone.
    void TipsWordInit(const std::string& tip) const;
    void ShowStoreButton() const;
    void ShowCloseButton() const;
    /// Only the action of the button that is pressed runs, once.
    void SetActions(Action onConfirm, Action onClose);

    /// Whether the message is of a lucky find, or of a fallen zone, as its sender said.
    bool isRandGet = false;
    bool isTarBoom = false;

private:
    void OnCreate() override;

    void Confirm();
    /// Hides the dialog and drops both actions; gives back the chosen one.
    Action Dismiss(Action chosen);

    Action comfirmAction;
    Action closeAction;
};

}  // namespace fc
