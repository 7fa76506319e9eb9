/// One run of the game, from opening its folder to saving at the end. The window's loop and the driver both step it.
#pragma once

#include "app/options.h"
#include "engine/engine.h"
#include "engine/sound/sound_output.h"
#include "platform/services.h"
#include "platform/storage/shipped_folder.h"

namespace fc {

class GameRun {
public:
    /// Throws one line fit for the player when a folder or a file will not do. There is no scene yet.
    explicit GameRun(const Options& options);

    /// Loads the first scene; throws when its layout is wrong. `sound` may be null.
    void Start(Vec2 screenSize, std::unique_ptr<SoundOutput> sound);
    void Step(float seconds);
    void SetFocus(bool hasFocus);
    /// Lets the game save, as closing the window does. Throws the message of a game that ended in failure.
    void Quit();

    /// The game has asked to end.
    bool IsOver() const { return Application::Get().wantsToQuit; }

private:
    Options options;
    platform::Services services;
    platform::ShippedFolder shipped;
    std::unique_ptr<SoundOutput> soundOutput;
    std::optional<Engine> engine;
};

}  // namespace fc
