/*
 * Both scenes end by loading kGameScene, one on a click of its button, the other after a short
 * wait.
 */
#include "prototype/core/launch_scenes.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "prototype/core/event_trigger_listener.h"

namespace fc::prototype {

void LogoScene::OnFirstFrame() {
    OnClick(Find("btnNewGame"), "新的游戏", [] { Scene::Load(kGameScene); });
}

void SplashScene::MainSceneLoad() { StartRoutine(LoadAfterDelay()); }

void SplashScene::DeclareFields(Fields& fields) {
    fields.Operation("MainSceneLoad", [this] { MainSceneLoad(); });
}

// The wait suspends this routine and not its caller, so MainSceneLoad returns before the scene is
// loaded.
Routine SplashScene::LoadAfterDelay() {
    constexpr float kSplashSeconds = 1.2f;
    co_await WaitSeconds(kSplashSeconds);
    Scene::Load(kGameScene);
}

}  // namespace fc::prototype
