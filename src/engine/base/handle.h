/// Checked references to things that the scene owns. A handle reads as empty once its target is destroyed, and using
/// an empty one throws.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace fc {

using Action = std::function<void()>;

/// The name of a type without its namespace, for messages.
std::string TypeName(const std::type_info& type);

/// Tells whether something still lives, without keeping it alive.
class Life {
public:
    Life() = default;
    explicit Life(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}

    bool IsAlive() const { return flag && *flag; }

private:
    std::shared_ptr<const bool> flag;
};

/// The base of whatever a handle can point to, and of whatever can own a listener, a timer or a tween.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLife(); }

    bool IsAlive() const { return *alive; }
    Life Lifetime() const { return Life(alive); }

    /// Wraps a callback that is handed to someone who may outlive us; it does nothing once we are destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = Lifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (life.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void EndLife() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

template <class Derived, class Base>
concept DerivedOnly = !std::same_as<Derived, Base> && std::convertible_to<Derived*, Base*>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? target->Lifetime() : Life()) {}
    Handle(T& target) : Handle(&target) {}
    /// For an interface that something tracked implements.
    Handle(T* target, Life life) : target(target), life(std::move(life)) {}
    template <DerivedOnly<T> Derived>
    Handle(Derived* target) : target(target), life(target ? target->Lifetime() : Life()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    /// Null when empty. Keep the pointer no longer than the running callback.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    const Life& Lifetime() const { return life; }

    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyHandle(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Life life;
};

}  // namespace fc
