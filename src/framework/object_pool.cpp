/*
 * Holds the parts of pooling that do not depend on the pooled type. The component owns the pools
 * by full name and passes them the frame's times, which is what lets overdue things return.
 */
#include "framework/object_pool.h"

#include "engine/time/clock.h"

namespace fc::framework {

void ObjectPoolBase::SetCapacity(int value) {
    if (value < 0) return Log::Error("Capacity is invalid.");
    if (value == capacity) return;
    Log::Debug("Object pool '{0}' capacity changed from '{1}' to '{2}'.", FullName(), capacity, value);
    capacity = value;
}

void ObjectPoolComponent::OnFrame() {
    for (const auto& [name, pool] : pools) pool->Update(Time::Delta(), Time::UnscaledDelta());
}

ObjectPoolBase& ObjectPoolComponent::Keep(std::unique_ptr<ObjectPoolBase> pool) {
    // The name has to be read before the pool is moved into the map.
    const std::string name = pool->FullName();
    const auto [entry, isNew] = pools.try_emplace(name, std::move(pool));
    if (!isNew) throw std::invalid_argument("There is already an object pool '" + name + "'.");
    return *entry->second;
}

ObjectPool<Object>& ObjectPoolExtensions::CreatePool(const Object& original, float autoReleaseTime, int capacity) {
    // The template lends only its name: the pool starts empty, and its user registers the copies.
    return Game::GetComponent<ObjectPoolComponent>()->CreatePool<Object>(original.name, autoReleaseTime, capacity);
}

}  // namespace fc::framework
