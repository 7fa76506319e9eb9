/// The one scene that is loaded: it owns the objects and gives their components their steps.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class ComponentRegistry;

class Scene {
public:
    /// Makes the layouts "scenes/<name>.xml" loadable, with these components.
    static void AddFamily(const std::vector<std::string>& sceneNames, const ComponentRegistry& components);
    static bool Exists(std::string_view name);
    /// Runs `step` once, before the first scene is loaded.
    static void BeforeFirstScene(Action step);

    /// Loads at the end of the frame, so the running handler finishes in the old scene.
    static void Load(std::string name);
    /// For the program's start and for tests. Throws an error that names file and line when the layout is wrong.
    static void LoadNow(const std::string& name);
    static const std::string& Name();
    /// The components of the loaded scene's family.
    static const ComponentRegistry& Components();

    /// The nameless parent of the top-level objects.
    static Object& Root();
    /// The parent of the templates, which never shows.
    static Object& Templates();

    // These find showing objects only.
    static Handle<Object> FindByTag(std::string_view tag);
    static Handle<Object> FindByName(std::string_view name);
    template <class T>
    static Handle<T> FindComponent() {
        return Root().TryGetInChildren<T>();
    }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    static void Schedule(Component& component);
    /// Keeps something destroyed in memory to the end of the frame.
    static void Bury(std::unique_ptr<Tracked> remains);

    static void RunFirstFrames();
    static void RunFixedSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void RunStep(bool Component::*isWanted, void (Component::*step)());
    static void EndFrame();
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();
    static void Reset();
};

}  // namespace fc
