/*
 * Files component pointers into buckets by execution order, each component storing its own index
 * so that Remove needs no search. Remove only nulls the entry and raises a flag; the next Run has
 * Sweep close the gaps before it walks the buckets.
 */
#include "engine/core/UpdateList.h"

#include "engine/core/Component.h"

namespace Engine {

void UpdateList::Add(Component& component) {
    auto& bucket = _buckets[component.ExecutionOrder()];
    component.*_slot = static_cast<int>(bucket.size());
    bucket.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    int& slot = component.*_slot;
    if (slot < 0) return;
    // ExecutionOrder must still return what it did at Add, or the index is applied to another
    // bucket.
    _buckets[component.ExecutionOrder()][static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    _needsSweep = true;
}

void UpdateList::Run() {
    if (_needsSweep) Sweep();
    for (auto& [order, bucket] : _buckets) {
        // Fixed up front and walked by index, since a hook that adds a component can reallocate
        // this vector.
        const std::size_t count = bucket.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = bucket[i];
            if (component && component->_started) (component->*_hook)();
        }
    }
}

std::size_t UpdateList::Count() const {
    std::size_t count = 0;
    for (const auto& [order, bucket] : _buckets) {
        for (const Component* component : bucket) count += component != nullptr;
    }
    return count;
}

void UpdateList::Sweep() {
    _needsSweep = false;
    for (auto& [order, bucket] : _buckets) {
        std::size_t kept = 0;
        for (Component* component : bucket) {
            if (!component) continue;
            // Entries only move down: [a, null, b] becomes [a, b], and b's slot goes from 2 to 1.
            bucket[kept] = component;
            component->*_slot = static_cast<int>(kept);
            ++kept;
        }
        bucket.resize(kept);
    }
}

} // namespace Engine
