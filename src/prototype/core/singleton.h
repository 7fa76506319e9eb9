/// The three ways in which a component of the prototype is reached from anywhere.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace fc::prototype {

/// A manager that is found in the scene, or made on an object of its own when it is first asked for.
template <class T>
class OneSceneSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) instance = Scene::FindComponent<T>();
        if (!instance) {
            Object& holder = Object::Create(TypeName(typeid(T)));
            holder.KeepAcrossScenes();
            instance = holder.Add<T>();
        }
        return *instance;
    }

protected:
    /// A second copy destroys its object.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) return Self().Destroy();
        instance = self;
    }

private:
    static inline Handle<T> instance;
};

/// The same, for a manager that outlives scene loads wherever it was made.
template <class T>
class AllScenesSingleton : public OneSceneSingleton<T> {
public:
    virtual void Init() {}

protected:
    void OnCreate() override {
        LogInfo("======= AllScenesSingleton Awake:{}=======", this->Self().name);
        this->Self().KeepAcrossScenes();
        OneSceneSingleton<T>::OnCreate();
    }
};

/// For a component that a layout places once. It is empty until the component announces itself, and after its end.
template <class T>
class SceneInstance {
public:
    static Handle<T> Instance() { return instance; }

protected:
    void BecomeInstance() { instance = static_cast<T*>(this); }

private:
    static inline Handle<T> instance;
};

}  // namespace fc::prototype
