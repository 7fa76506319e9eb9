/// Shows a short message that rises and goes.
#pragma once

#include <set>

#include "framework/registry.h"

namespace fc::framework {

class ToastComponent : public BrennicFrameworkComponent {
public:
    /// Does nothing while a toast with the same text is showing.
    void MakeText(const std::string& text);

private:
    std::set<std::string> showing;
};

}  // namespace fc::framework
