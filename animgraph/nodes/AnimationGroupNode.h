#pragma once
// AnimationGroupNode: a clip. It answers one play event, owns every tween node reachable from its
// "Enter" output, and reports completion by its event name once each of those tweens has completed at
// least once since the clip last started, however they were reached (straight from "Enter", through
// delays, or chained through other tweens' "Complete"). A clip with no tween never completes.

#include "animgraph/KinetraFwd.h"
#include "animgraph/core/GroupNode.h"
#include "animgraph/core/NodePort.h"
#include "engine/events/Event.h"

#include <string>
#include <vector>

namespace Kinetra::Nodes {

class AnimationGroupNode final : public Core::GroupNode {
public:
    AnimationGroupNode() = default;
    explicit AnimationGroupNode(std::string clipEvent) : eventName(std::move(clipEvent)) {}

    Core::NodePortOutput enterPort{"Enter"};
    Core::NodePortOutput completePort{"Complete"};
    Core::NodePortInput input{""};
    std::string eventName = "Play";
    bool timeIndependent = false;

    bool TimeIndependent() const override { return timeIndependent; }
    void CompletePlayTweenNode(Core::TweenData& tweenData) override;
    bool AnswersWithTweens(const std::string& clipEvent) const override {
        return clipEvent == eventName && !_allTweens.empty();
    }
    // The clip's tweens, in the order they were collected.
    const std::vector<Core::TweenData*>& AllTweens() const { return _allTweens; }

    void Initialize(Core::AnimationPlayer& player) override;
    void OnInitializeCompleted() override;
    Core::NodePortOutput* GetMainOutput() override { return &enterPort; }
    void EnterNode(const std::string& name) override;
    std::string GetNodeTitle() const override { return {}; }
    std::string GetTitleExtra() const override { return " " + eventName; }
    std::string GetIconPath() const override;
    std::string GetNodeClass() const override { return "node-enter"; }
    std::string GetSearchName() const override { return "Animation Clip"; }
    std::string_view Kind() const override { return "AnimationGroupNode"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;

private:
    void OnEvent(const std::string& obj);

    std::vector<Core::TweenData*> _allTweens;
    std::vector<Core::TweenData*> _currentlyPlayingTweens;
    Engine::Subscription _playEventSubscription;
};

} // namespace Kinetra::Nodes
