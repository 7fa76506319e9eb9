/// The opening story, typed out line by line under a turning ring. The game starts when it has faded.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fc {

class TypewriterEffect;

class ConnectWin : public Component {
public:
    static void StartConnection();
    static bool Status() { return instance && instance->Self().IsActive(); }
    static int GetConnectSiblingIndex() { return instance->Self().SiblingIndex(); }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

    Routine Open();
    Routine TellFrom(int line);
    void OnClick();
    void End();

    static inline Handle<ConnectWin> instance;

    std::vector<std::string> words;
    Handle<Button> btnDialog;
    Handle<TypewriterEffect> connectText;
    /// -1 until the first line shows.
    int wIdx = -1;
};

}  // namespace fc
