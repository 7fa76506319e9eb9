/*
 * Sets up one run of the game, steps it frame by frame and lets it save at the end. The
 * constructor settles the language and checks fonts and tables before there is an engine; Start
 * must come next, because Step, SetFocus and Quit use the engine that it makes. Those three wrap
 * their engine call in a BeginFrame and EndFrame of the services. An exception in a step is
 * recorded in Application, and Quit throws it on.
 */
#include "app/game_run.h"

#include <random>

#include "app/scenes.h"
#include "common/language.h"
#include "engine/base/faults.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "framework/components.h"
#include "framework/tr.h"
#include "game/game_components.h"
#include "tables/table_loader.h"
#include "tables/table_store.h"

namespace fc {
namespace {

/// Glyph shapes, dictionaries and tables must agree: the game looks rows up by their translated names.
void UseLanguage(Script script) {
    Fonts::SetScript(script);
    const bool isTraditional = script == Script::Traditional;
    OverrideSystemLanguage(isTraditional ? Language::ChineseTraditional : Language::ChineseSimplified);
    TableStore::languageType = isTraditional ? LanguageType::Cnt : LanguageType::Cn;
}

// The problem is held until the translator has been set back to an empty one, so a throw for a bad
// table does not skip that step.
void CheckTables() {
    // Rows translate their default texts, and no dictionary is loaded yet.
    UseSourceTexts();
    const std::optional<std::string> problem = TableLoader::FindStartProblem();
    SetTranslator({});
    if (problem) throw std::runtime_error(*problem);
}

}  // namespace

GameRun::GameRun(const Options& options)
    : options(options), services({options.dataDir, options.config, options.assets}) {
    // Comes first, so that the font measured and the tables checked below are those of the chosen
    // script.
    UseLanguage(options.language);
    // Better one clear line now than a game with no text.
    Fonts::Measure(Typeface::Regular, U' ');
    if (IsLiveScene(options.scene)) CheckTables();
}

void GameRun::Start(Vec2 screenSize, std::unique_ptr<SoundOutput> sound) {
    // The engine gets only a raw pointer, so this object keeps the output. The field is declared
    // before `engine`, and is therefore destroyed after it.
    soundOutput = std::move(sound);
    engine.emplace(Devices{&shipped, soundOutput.get()});
    // Tests whether a seed was given, not its value: a seed of 0 counts as one.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    Screen::SetSize(screenSize);
    RegisterScenes();
    if (IsLiveScene(options.scene)) framework::ScheduleFrameworkStartUp();
    BeginGameRun();
    Scene::LoadNow(options.scene);
}

void GameRun::Step(float seconds) {
    services.BeginFrame();
    try {
        engine->Step(seconds);
    } catch (const std::exception& error) {
        // The exception stops here, so EndFrame still runs and the caller's loop can go on to
        // Quit.
        Application::Get().Fail(Faults::Describe(error));
    }
    services.EndFrame();
}

void GameRun::SetFocus(bool hasFocus) {
    services.BeginFrame();
    engine->SetFocus(hasFocus);
    services.EndFrame();
}

void GameRun::Quit() {
    services.BeginFrame();
    engine->NotifyQuit();
    services.EndFrame();
    // Comes after NotifyQuit, so that a failed game also gets its chance to save before the
    // message is thrown.
    if (const std::string& failure = Application::Get().failure; !failure.empty()) throw std::runtime_error(failure);
}

}  // namespace fc
