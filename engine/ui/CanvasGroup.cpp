#include "engine/ui/CanvasGroup.h"

#include "engine/ui/EventSystem.h"

#include <iterator>
#include <utility>
#include <vector>

namespace Engine {

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    if (IsActiveAndEnabled()) NotifyBranch();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == _ignoreParentGroups) return;
    _ignoreParentGroups = ignore;
    if (IsActiveAndEnabled()) NotifyBranch();
}

void CanvasGroup::OnEnable() {
    EventSystem::Current().Elements().Add(*this);
    NotifyBranch();
}

void CanvasGroup::OnDisable() {
    EventSystem::Current().Elements().Remove(*this);
    NotifyBranch();
}

GroupState CanvasGroup::Combine(const GroupState& above) const {
    const GroupState own{_alpha, _interactable, _blocksRaycasts};
    if (_ignoreParentGroups) return own;
    return {above.alpha * own.alpha, above.interactable && own.interactable,
            above.blocksRaycasts && own.blocksRaycasts};
}

void CanvasGroup::NotifyBranch() const {
    std::vector<std::pair<Component*, ICanvasGroupChangedHandler*>> handlers;
    GetGameObject().VisitComponentsInChildren(false, [&](Component& component) {
        if (auto* handler = component.As<ICanvasGroupChangedHandler>())
            handlers.emplace_back(&component, handler);
        return false;
    });
    for (auto [component, handler] : handlers) {
        // Not those already switched off, as a whole branch is when it goes away.
        if (component->IsActiveAndEnabled()) handler->OnCanvasGroupChanged();
    }
}

GroupState EffectiveGroupState(const GameObject& object) {
    // Walked from the object up, and each object's groups last to first: the reverse of the walk down
    // that Combine describes, which ends at the same group that ignores its parents.
    GroupState state;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        const auto components = node->Components();
        for (auto component = components.rbegin(); component != components.rend(); ++component) {
            const auto* group = (*component)->As<CanvasGroup>();
            if (!group || !group->IsActiveAndEnabled()) continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            if (group->IgnoreParentGroups()) return state;
        }
    }
    return state;
}

} // namespace Engine
