#pragma once
// The components that receive one per-frame hook, kept in execution order.
//
// Components sit in one bucket per execution order; leaving only clears the slot, so the list can
// be walked while components join and leave. Cleared slots are swept before the next walk.

#include "engine/EngineFwd.h"

#include <map>
#include <vector>

namespace Engine {

class UpdateList {
public:
    using Hook = void (Component::*)();
    using Slot = int Component::*;

    // `slot` is the member in which each component keeps its position in this list.
    UpdateList(Hook hook, Slot slot) : _hook(hook), _slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    // Calls the hook on every started, live component; ones added meanwhile wait for the next call.
    void Run();
    std::size_t Count() const;

private:
    void Sweep();

    Hook _hook;
    Slot _slot;
    std::map<int, std::vector<Component*>> _buckets;
    bool _needsSweep = false;
};

} // namespace Engine
