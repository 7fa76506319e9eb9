/// The base of a plain class of which there is one, made on first use under a lock. The class keeps its constructor
/// private and befriends `SingletonCreator`.
#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>

#include "common/format.h"

namespace fc::framework {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    /// Called once, after the constructor.
    virtual void OnSingletonInit() {}
};

class SingletonCreator {
public:
    /// Throws unless T has a constructor without parameters that only we can call.
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
            std::unique_ptr<T> created(new T());
            static_cast<ISingleton&>(*created).OnSingletonInit();
            return created;
        } else {
            throw std::logic_error("Non-Public Constructor() not found! in " + FullTypeName(typeid(T)));
        }
    }
};

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        const std::scoped_lock guard(lock);
        if (!instance) instance = SingletonCreator::CreateSingleton<T>();
        return *instance;
    }

    /// Destroys the instance; the next use makes another.
    virtual void Dispose() {
        const std::scoped_lock guard(lock);
        instance.reset();
    }

private:
    static inline std::mutex lock;
    static inline std::unique_ptr<T> instance;
};

}  // namespace fc::framework
