/// Named pools of reusable things, which take a thing back by themselves after a time of use.
#pragma once

#include <algorithm>
#include <map>

#include "common/log.h"
#include "framework/registry.h"
#include "framework/utility/text.h"

namespace fc::framework {

class ObjectPoolBase {
public:
    /// The auto-release time of a pool that never takes anything back by itself.
    static constexpr float kNever = -1;

    ObjectPoolBase(std::string name, float autoReleaseTime, int capacity)
        : autoReleaseTime(autoReleaseTime), name(std::move(name)), capacity(capacity) {}
    virtual ~ObjectPoolBase() = default;

    const std::string& Name() const { return name; }
    std::string FullName() const { return Utility::Text::GetFullName(&ObjectType(), name); }
    virtual const std::type_info& ObjectType() const = 0;

    int Count() const { return RecycleCount() + SpawnCount(); }
    /// How many are ready for reuse.
    virtual int RecycleCount() const = 0;
    /// How many are in use.
    virtual int SpawnCount() const = 0;

    /// It is only recorded: nothing limits the number of entries.
    int Capacity() const { return capacity; }
    void SetCapacity(int value);

    virtual void Update(float elapsedSeconds, float realElapsedSeconds) = 0;

    float autoReleaseTime;

private:
    std::string name;
    int capacity;
};

/// The things are scene objects or components. The pool never makes or destroys one.
template <class T>
class ObjectPool : public ObjectPoolBase {
public:
    using ObjectPoolBase::ObjectPoolBase;

    const std::type_info& ObjectType() const override { return typeid(T); }
    int RecycleCount() const override { return static_cast<int>(ready.size()); }
    int SpawnCount() const override { return static_cast<int>(inUse.size()); }

    /// Adds a thing that is in use now.
    void Register(Handle<T> target) {
        if (!target) return Log::Error("Object is invalid.");
        inUse.push_back({target});
    }

    /// Empty when nothing is ready.
    Handle<T> Spawn() {
        std::erase(ready, Handle<T>());
        if (ready.empty()) return nullptr;
        const Handle<T> target = ready.front();
        ready.erase(ready.begin());
        inUse.push_back({target});
        if (onSpawn) onSpawn(*target);
        return target;
    }

    /// Ignores a thing that is not in use.
    void Recycle(Handle<T> target) {
        const auto entry = std::ranges::find(inUse, target, &Entry::target);
        if (entry == inUse.end()) return;
        inUse.erase(entry);
        if (!target) return;
        ready.push_back(target);
        if (onRecycle) onRecycle(*target);
    }

    void Update(float elapsedSeconds, float /*realElapsedSeconds*/) override {
        std::vector<Handle<T>> overdue;
        for (auto entry = inUse.rbegin(); entry != inUse.rend(); ++entry) {
            entry->useTime += elapsedSeconds;
            if (autoReleaseTime != kNever && entry->useTime > autoReleaseTime) overdue.push_back(entry->target);
        }
        for (const Handle<T>& target : overdue) Recycle(target);
    }

    std::function<void(T&)> onSpawn;
    std::function<void(T&)> onRecycle;

private:
    struct Entry {
        Handle<T> target;
        float useTime = 0;
    };

    std::vector<Handle<T>> ready;
    std::vector<Entry> inUse;
};

class ObjectPoolComponent : public BrennicFrameworkComponent {
public:
    /// The pool lives as long as this component. Throws when there is one of that type and name already.
    template <class T>
    ObjectPool<T>& CreatePool(std::string name, float autoReleaseTime, int capacity) {
        return static_cast<ObjectPool<T>&>(
            Keep(std::make_unique<ObjectPool<T>>(std::move(name), autoReleaseTime, capacity)));
    }

private:
    void OnFrame() override;

    ObjectPoolBase& Keep(std::unique_ptr<ObjectPoolBase> pool);

    std::map<std::string, std::unique_ptr<ObjectPoolBase>> pools;
};

struct ObjectPoolExtensions {
    /// A pool for copies of a template, on the registered component and named after the template.
    static ObjectPool<Object>& CreatePool(const Object& original, float autoReleaseTime, int capacity);
};

}  // namespace fc::framework
