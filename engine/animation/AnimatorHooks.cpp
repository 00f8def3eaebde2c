/*
 * Keeps a flat list of hook attachments, each with its own id and a weak reference to its owner,
 * and calls those that match a state. Tell works from a copy of the matching entries and checks
 * each against the live list just before its turn, so a hook can call Add or Remove from inside a
 * callback without upsetting the loop.
 */
#include "engine/animation/AnimatorHooks.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

bool AnimatorHooks::IsGoing(const Component& component) {
    if (component.IsDestroying()) return true;
    for (const GameObject* node = &component.GetGameObject(); node; node = node->Parent()) {
        if (node->IsDestroying()) return true;
    }
    return false;
}

void AnimatorHooks::Add(Target target, std::uint32_t nameHash, IAnimatorStateHook& hook,
                        const Component& owner) {
    // Attachments are compared by hook address, so entries of dead owners go first: a new hook at
    // an old one's address would otherwise count as attached already and never be told.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner; });
    const bool attached = std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.hook == &hook && entry.target == target && entry.nameHash == nameHash;
    });
    if (!attached) _entries.push_back({_nextId++, target, nameHash, &hook, &owner});
}

void AnimatorHooks::Remove(const IAnimatorStateHook& hook) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.hook == &hook; });
}

void AnimatorHooks::Tell(AnimatorHookCall call, const AnimatorState& state, Animator& animator,
                         const AnimatorStateInfo& info, const std::function<bool()>& proceed) {
    // Hooks may attach and detach others while they are told; those attached now are told, unless
    // detached before their turn.
    std::vector<Entry> told;
    for (const Entry& entry : _entries) {
        if (Matches(entry, state)) told.push_back(entry);
    }
    for (const Entry& entry : told) {
        const Component* owner = entry.owner.Get();
        // The owner is checked before the hook pointer is used, since the hook may have gone with
        // it. A hook removed and added again during this round has a new id, so its old copy is
        // skipped and it waits for the next call.
        if (!owner || IsGoing(*owner) || !IsAttached(entry.id)) continue;
        switch (call) {
        case AnimatorHookCall::Enter:
            entry.hook->OnStateEnter(animator, info);
            break;
        case AnimatorHookCall::Update:
            entry.hook->OnStateUpdate(animator, info);
            break;
        case AnimatorHookCall::Exit:
            entry.hook->OnStateExit(animator, info);
            break;
        }
        if (!proceed()) return;
    }
}

bool AnimatorHooks::Matches(const Entry& entry, const AnimatorState& state) {
    if (entry.target == Target::State) return entry.nameHash == state.hash;
    return std::find(state.hookNames.begin(), state.hookNames.end(), entry.nameHash) != state.hookNames.end();
}

bool AnimatorHooks::IsAttached(std::uint64_t id) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.id == id; });
}

} // namespace Engine
