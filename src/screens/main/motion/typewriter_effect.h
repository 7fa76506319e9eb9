/// Writes the text on its object one character at a time.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fc {

class TypewriterEffect : public Component {
public:
    /// Starts over with `text` or, given none, with what the object shows. It sets the time scale to 1.
    void Init(const std::string& text = {});
    void StartEffect() { isActive = true; }
    /// Shows the whole text at once.
    void OnFinish();

    void DeclareFields(Fields& fields) override;

    /// Despite its name, the seconds that each character takes.
    float charsPerSecond = 0.2f;

private:
    void OnFrame() override { OnStartWriter(); }
    void OnStartWriter();

    std::string words;
    bool isActive = false;
    float timer = 0;
    int currentPos = 0;
};

}  // namespace fc
