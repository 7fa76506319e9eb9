/// Shows a modal dialog on the layer of the toast component, which shares its object.
#pragma once

#include "framework/registry.h"

namespace fc::framework {

enum class DialogResult { None = 1, OK = 4, Cancel = 8, Yes = 16, No = 32 };
/// Each is the sum of the results that it offers.
enum class DialogButton { None = 1, OK = 4, OKCancel = 12, YesNo = 48, YesNoCancel = 56 };

class DialogComponent : public BrennicFrameworkComponent {
public:
    using Callback = std::function<void(DialogResult)>;

    /// Makes the buttons in the order of `DialogResult`, for as long as there are labels. Any click ends the dialog.
    void Show(const std::string& title, const std::string& content, DialogButton buttons, const Callback& callback,
              const std::vector<std::string>& labels) const;

    void DeclareFields(Fields& fields) override;

    /// Paths of layouts.
    std::string dialogTemplate = "framework/Dialog";
    std::string dialogBtnTemplate = "framework/DialogButton";
};

}  // namespace fc::framework
