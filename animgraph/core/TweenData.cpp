/*
 * Runs what the tween nodes share: Initialize resolves the target, EnterNode starts a tween, and
 * its completion comes back through OnAnimationCompleted, which enters the linked nodes first and
 * reports to the clip second. Each completion callback holds a bare pointer to its node, so the
 * node keeps its running tweens in a list and must not be outlived by them.
 */
#include "animgraph/core/TweenData.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/GroupNode.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/core/NodeTarget.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Kinetra::Core {

TweenData::~TweenData() {
    for (const Engine::Tween& tween : _tweens) tween.Kill();
}

void TweenData::Initialize(AnimationPlayer& player) {
    // Read before the base call, which may change the flag; a repeated call then neither resolves
    // the target nor logs its error again.
    const bool first = !IsInitialized();
    BaseNode::Initialize(player);
    if (!first) return;
    NodeTargetBase& target = Target();
    if (!target.Resolve(player.GetGameObject())) {
        Engine::Debug::LogError(player.GraphFile() + ": " + NodeLabel(*this) + ": " +
                                target.ResolveError(player.GetGameObject()) + "; the node is skipped");
    }
}

void TweenData::EnterNode(const std::string& /*name*/) {
    // With nothing to animate, completion is handled inside this call, so linked nodes are entered
    // before EnterNode returns.
    if (!Target().IsAssigned()) {
        OnAnimationCompleted();
        return;
    }
    // Drops finished tweens first, so replays do not pile up entries; those still running stay for
    // the destructor to kill.
    std::erase_if(_tweens, [](const Engine::Tween& tween) { return !tween.IsActive(); });
    _tweens.push_back(Animate().SetLoops(loopCount, loopType).OnComplete([this] { OnAnimationCompleted(); }));
}

void TweenData::ClearAnimation() { Tween().Kill(); }

void TweenData::OnAnimationCompleted() {
    // Taken before the port is performed, because the linked nodes run inside that call and may
    // clear the player; a changed count afterwards means they did.
    const std::uint64_t clears = Player() ? Player()->ClearCount() : 0;
    PerformOutputPort(completePort);
    // A trigger reached through "Complete" cancelled this run of the clip; it never reports.
    if (_parentGroupNode && (!Player() || Player()->ClearCount() == clears)) {
        _parentGroupNode->CompletePlayTweenNode(*this);
    }
}

void TweenData::VisitFields(NodeFieldVisitor& fields) {
    using NameType = NodePortAttribute::NameType;
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort, {"", NameType::NormalName, NodePortCapacity::Multi});
    fields.Port("completePort", completePort, {"Complete", NameType::NormalName, NodePortCapacity::Multi});
    fields.Header("Settings");
    fields.Field("duration", duration);
    fields.Field("delay", delay);
    fields.Field("ease", ease);
    fields.Field("timeIndependent", timeIndependent);
    fields.Field("setFromImmediately", setFromImmediately);
    fields.Field("setFromOnPlay", setFromOnPlay);
    fields.Header("Loop");
    fields.Field("loopCount", loopCount);
    fields.Field("loopType", loopType);
    fields.Header(InspectorHeader());
    fields.Target("target", Target(), CheckForNullAttribute{});
}

bool TweenData::GetTimeIndependent() const {
    // A tween built before its clip is initialized still uses the node's own setting.
    if (_parentGroupNode && _parentGroupNode->IsInitialized()) return _parentGroupNode->TimeIndependent();
    return timeIndependent;
}

Engine::Tween TweenData::WithTiming(Engine::Tween tween) const {
    return tween.SetEase(ease).SetDelay(delay).SetUpdate(GetTimeIndependent());
}

} // namespace Kinetra::Core
