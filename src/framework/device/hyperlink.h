/// Opens a web address in the browser when its object is clicked.
#pragma once

#include "engine/widgets/button.h"
#include "platform/net/browser.h"

namespace fc::framework {

class Hyperlink : public Button {
public:
    void DeclareFields(Fields& fields) override {
        Button::DeclareFields(fields);
        fields("url", url);
    }

    std::string url;

private:
    void OnCreate() override {
        onClick.Add(*this, [this] { platform::OpenUrl(url); });
    }
};

}  // namespace fc::framework
