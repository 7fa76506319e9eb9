/*
 * Builds a dialog from two templates. Show checks what it needs before it clones anything, so a
 * refused call leaves nothing on the screen. It returns without waiting: the answer comes through
 * the callback when a button is clicked, and the dialog is destroyed after that.
 */
#include "framework/services/dialog_component.h"

#include "common/log.h"
#include "engine/base/faults.h"
#include "engine/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/services/toast_component.h"

namespace fc::framework {
namespace {

constexpr std::string_view kButtonRow = "Panel/DialogBtn";

/// A template need not have a place for every text.
void Fill(const Object& object, std::string_view path, const std::string& value) {
    if (const Handle<Object> label = object.TryFind(path)) label->Get<Text>().Set(value);
}

}  // namespace

void DialogComponent::Show(const std::string& title, const std::string& content, DialogButton buttons,
                           const Callback& callback, const std::vector<std::string>& labels) const {
    if (!Self().TryGet<ToastComponent>()) return Log::Error("A dialog needs a toast component to show on.");
    const Object& blankDialog = Resources::GetTemplate(dialogTemplate);
    const Object& blankButton = Resources::GetTemplate(dialogBtnTemplate);
    // A dialog with no button could never be closed.
    if (!blankDialog.TryFind(kButtonRow) || !blankButton.TryGet<Button>() || labels.empty()) {
        return Log::Error("A dialog needs a button, and '{}' to put it in.", kButtonRow);
    }

    const Handle<Object> dialog = blankDialog.Clone(Self());
    Fill(*dialog, "Panel/Title", title);
    Fill(*dialog, "Panel/Content", content);
    auto label = labels.begin();
    using enum DialogResult;
    for (const DialogResult result : {None, OK, Cancel, Yes, No}) {
        // Results are single bits, and a result that is not offered uses up no label. YesNoCancel
        // is 56 = 8 + 16 + 32, so its labels go to Cancel, Yes and No in that order.
        if (label == labels.end() || !(static_cast<int>(buttons) & static_cast<int>(result))) continue;
        Object& button = blankButton.Clone(dialog->Find(kButtonRow));
        Fill(button, "Label", *label++);
        // The callback is captured by value, because the click comes long after Show has returned.
        WhenClicked(button.Get<Button>(), [dialog, callback, result] {
            // Contained, so that a callback that fails does not keep the dialog open.
            if (callback) Faults::Contain([&] { callback(result); });
            // The callback may have destroyed the dialog already, hence the test.
            if (dialog) dialog->Destroy();
        });
    }
}

void DialogComponent::DeclareFields(Fields& fields) {
    fields("dialogTemplate", dialogTemplate);
    fields("dialogBtnTemplate", dialogBtnTemplate);
}

}  // namespace fc::framework
