/// The base of a component of which there is one: found in the scene or, failing that, made and kept across scenes.
#pragma once

#include "common/log.h"
#include "engine/scene/scene.h"

namespace fc {

template <class T>
class BehaviourSingleton : public Component {
public:
    static T& Instance() {
        if (instance) return *instance;
        const auto inScene = Scene::Root().AllInChildren<T>();
        if (inScene.empty()) return Create();

        instance = inScene.front();
        if (inScene.size() > 1) {
            Log::Error("{}", T::SurplusMessage());
        } else {
            Log::Info("Already exist: {}", instance->Self().name);
        }
        return *instance;
    }

    /// Looks in the scene, but never makes one.
    static bool HasInstance() {
        if (!instance) instance = Scene::FindComponent<T>();
        return static_cast<bool>(instance);
    }

    /// A derived class may hide this with words of its own.
    static std::string SurplusMessage() { return "More than 1!"; }

private:
    static T& Create() {
        const std::string name = TypeName(typeid(T));
        Log::Debug("Instance Name: {}", name);
        const Handle<Object> named = Scene::FindByName(name);
        Object& host = named ? *named : Object::Create(name);
        instance = host.Add<T>();
        host.KeepAcrossScenes();
        Log::Info("Add New Singleton {} in Game!", host.name);
        return *instance;
    }

    static inline Handle<T> instance;
};

}  // namespace fc
