#pragma once
// Fades, locks or lets rays through a whole branch of the interface at once.
//
// What a branch gets is the product of every group from it up to the root: alphas multiply, and it
// is interactable or blocks rays only while every group says so. A group that ignores parent groups
// ends the chain at itself.

#include "engine/core/Component.h"

namespace Engine {

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Told to components below a group whose interactable state (or whether it listens to the groups
// above) changed, so that they can show it.
class ICanvasGroupChangedHandler {
public:
    virtual ~ICanvasGroupChangedHandler() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // What this group's object gets, given what the groups above give.
    GroupState Combine(const GroupState& above) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifyBranch() const;

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// The combined state of the enabled groups on the object and above it.
GroupState EffectiveGroupState(const GameObject& object);

} // namespace Engine
