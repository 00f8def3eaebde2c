#pragma once
// The state hooks attached to one animator, and the telling of them.
//
// Each hook is attached with an owner and is told nothing once its owner is destroyed (from the
// moment Destroy is asked for, on the owner or an object above it), so a component that hooks itself
// needs no removal. A hook that is not a component names the component it belongs to as its owner,
// or is removed before it goes.

#include "engine/EngineFwd.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/IAnimatorStateHook.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

enum class AnimatorHookCall { Enter, Update, Exit };

class AnimatorHooks {
public:
    enum class Target { State, HookName };

    // True from the moment Destroy is asked for, on the component or on any object above it.
    static bool IsGoing(const Component& component);

    // Attaching the same hook to the same target twice attaches it once.
    void Add(Target target, std::uint32_t nameHash, IAnimatorStateHook& hook, const Component& owner);
    // Detaches the hook from every target.
    void Remove(const IAnimatorStateHook& hook);

    // Tells the hooks of `state`, in the order they were attached. After each, `proceed` says whether
    // to go on: once a hook has changed what plays or destroyed the animator, the rest hear nothing,
    // since what they would be told is no longer so.
    void Tell(AnimatorHookCall call, const AnimatorState& state, Animator& animator,
              const AnimatorStateInfo& info, const std::function<bool()>& proceed);

private:
    struct Entry {
        std::uint64_t id;
        Target target;
        std::uint32_t nameHash;
        IAnimatorStateHook* hook;
        WeakRef<const Component> owner;
    };

    static bool Matches(const Entry& entry, const AnimatorState& state);
    bool IsAttached(std::uint64_t id) const;

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
};

} // namespace Engine
