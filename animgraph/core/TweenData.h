#pragma once
// TweenData: the base of the tween nodes, the leaves of a graph that change something on screen. Each
// animates one property of one target through the engine's tweens.
//
// Entering the node builds its tween (Animate), loops it loopCount times as loopType says and, when
// the tween and all its loops are over, performs the "Complete" output and tells the clip that
// collected the node. Clearing kills the latest tween where it is, without completing it. A node
// entered again while its tween runs (from its clip and from another tween's "Complete") runs both;
// destroying the node kills every tween it started, since each one's completion calls back into it.
// A tween inside a clip runs on real or scaled time as the clip says; one outside any clip follows its
// own setting.
//
// A target the player cannot find (see NodeTarget.h) is reported once, naming the file, the node and
// the path; the node is then skipped: entering it animates nothing and goes straight on to "Complete",
// so the rest of the clip still plays and completes.

#include "animgraph/KinetraFwd.h"
#include "animgraph/core/BaseNode.h"
#include "animgraph/core/NodePort.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Kinetra::Core {

class TweenData : public BaseNode {
public:
    TweenData() = default;
    ~TweenData() override;

    NodePortInput enterPort{""};
    NodePortOutput completePort{"Complete"};
    float duration = 0.5f;
    float delay = 0.0f;
    Engine::Ease ease = Engine::Ease::InOutSine;
    bool timeIndependent = false;
    bool setFromImmediately = false;
    bool setFromOnPlay = true;
    // Plays in all, as the tweens count them: 0 and 1 play once, -1 repeats without end.
    int loopCount = 0;
    Engine::LoopType loopType = Engine::LoopType::Yoyo;

    // The tween this node built last.
    Engine::Tween Tween() const { return _tweens.empty() ? Engine::Tween{} : _tweens.back(); }
    GroupNode* ParentGroupNode() const { return _parentGroupNode; }
    void SetParentGroupNode(GroupNode* parent) { _parentGroupNode = parent; }

    virtual void ClearAnimation();
    virtual void OnAnimationCompleted();
    // Builds the tween and returns it; the engine starts it at once (after its delay).
    virtual Engine::Tween Animate() = 0;
    // Puts the target at its start value as the clip starts, for the kinds that have one.
    virtual void OnStartPlay() {}
    // The scene object this node animates.
    virtual NodeTargetBase& Target() = 0;
    // The inspector's header above the kind's own fields, its target first.
    virtual std::string_view InspectorHeader() const = 0;

    void Initialize(AnimationPlayer& player) override;
    float GetLength() const override { return delay + duration; }
    int GetPriority() const override { return 10; }
    NodePortOutput* GetMainOutput() override { return &completePort; }
    void EnterNode(const std::string& name) override;
    void ClearNode() override { ClearAnimation(); }
    void VisitFields(NodeFieldVisitor& fields) override;

protected:
    bool GetTimeIndependent() const;
    // The settings shared by the kinds with an end value: ease, start value, delay and time.
    template <class Value>
    Engine::Tween WithCommonSettings(Engine::Tween tween, const Value& from) const {
        return WithTiming(
            tween.From(from, Engine::FromValue::Absolute,
                       setFromImmediately ? Engine::ApplyFrom::Now : Engine::ApplyFrom::OnStart));
    }
    // Ease, delay and time alone, for the punches.
    Engine::Tween WithTiming(Engine::Tween tween) const;

private:
    // The tweens started that may still run, the latest last.
    std::vector<Engine::Tween> _tweens;
    GroupNode* _parentGroupNode = nullptr;
};

} // namespace Kinetra::Core
