/*
 * Groups the scenes into families, each with the functions that register the components its
 * layouts may name. The same tables give the scene names that the command line accepts, the test
 * for a live scene, and what RegisterScenes adds to the engine. A new scene therefore needs only
 * an entry in its family here.
 */
#include "app/scenes.h"

#include <array>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "framework/components.h"
#include "framework_package/components.h"
#include "framework_package/host/package_host.h"
#include "game/game_components.h"
#include "prototype/prototype_components.h"
#include "screens/screen_components.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

struct Family {
    std::vector<std::string> scenes;
    std::vector<void (*)(ComponentRegistry&)> registrations;
};

void RegisterTableComponents(ComponentRegistry& registry) { registry.Add<ConfigController>(); }

const Family kLive{
    {"MainScene"},
    {
        framework::RegisterFrameworkComponents,
        RegisterTableComponents,
        RegisterGameComponents,
        RegisterScreenComponents,
    },
};

const Family kPrototype{
    {"LogoScene", "SplashScene", "MainTest"},
    {prototype::RegisterPrototypeComponents},
};

const Family kPackage{
    {"PackageScene"},
    {package::RegisterPackageComponents, package::RegisterHostComponents},
};

// Holds copies of the three families, so it must stay below them: objects in one source file are
// initialized from top to bottom. Its order is that of SceneNames: MainScene first, PackageScene
// last.
const std::array kFamilies = {kLive, kPrototype, kPackage};

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Family& family : kFamilies) names.insert(names.end(), family.scenes.begin(), family.scenes.end());
    return names;
}

bool IsLiveScene(const std::string& name) { return std::ranges::count(kLive.scenes, name) > 0; }

void RegisterScenes() {
    for (const Family& family : kFamilies) {
        // A fresh registry for each round keeps the components of one family out of the next.
        ComponentRegistry registry;
        for (const auto addComponents : family.registrations) addComponents(registry);
        Scene::AddFamily(family.scenes, registry);
    }
}

}  // namespace fc
