#include "app/scenes.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace fc {
namespace {

struct Family {
    std::vector<std::string> scenes;
    std::vector<void (*)(ComponentRegistry&)> registrations;
};

std::vector<Family> Families() {
    const Family live{
        {"MainScene", "LogoScene", "SplashScene"},
        {},
    };
    const Family firstGeneration{
        {"MainTest"},
        {},
    };
    const Family packaged{
        {"PackageScene"},
        {},
    };
    return {live, firstGeneration, packaged};
}

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Family& family : Families()) names.insert(names.end(), family.scenes.begin(), family.scenes.end());
    return names;
}

void RegisterScenes() {
    for (const Family& family : Families()) {
        ComponentRegistry registry;
        for (const auto addComponents : family.registrations) addComponents(registry);
        Scene::AddFamily(family.scenes, registry);
    }
}

}  // namespace fc
