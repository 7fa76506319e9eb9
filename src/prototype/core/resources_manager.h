/// The prototype's own pictures, templates and texts, by their path below its resource root.
#pragma once

#include <map>
#include <variant>

#include "engine/graphics/sprite.h"
#include "prototype/core/singleton.h"

namespace fc::prototype {

using Template = Handle<Object>;

class ResourcesManager : public AllScenesSingleton<ResourcesManager> {
public:
    // Uncached; a missing resource gives an empty one.
    static Sprite TrySprite(std::string_view path);
    static Template TryTemplate(std::string_view path);
    /// A character picture.
    static Sprite LoadSprite(std::string_view fileName);
    static std::string LoadText(std::string_view fileName);

    /// A copy of a template that must exist.
    static Object& Instantiate(std::string_view path, Object& parent);

    /// M is Sprite or Template. The cache goes by the name alone, and remembers a miss too.
    template <class M>
    M GetResource(const std::string& name, const std::string& path) {
        if (path.empty()) LogInfo("路径不能为空");
        if (!cache.contains(name)) {
            if constexpr (std::same_as<M, Sprite>) {
                cache[name] = TrySprite(path + name);
            } else {
                cache[name] = TryTemplate(path + name);
            }
        }
        const M* found = std::get_if<M>(&cache[name]);
        return found ? *found : M();
    }
    void UnloadResource(const std::string& name) { cache.erase(name); }
    void Release() { cache.clear(); }

private:
    std::map<std::string, std::variant<Sprite, Template>> cache;
};

}  // namespace fc::prototype
