/*
 * Starts a clip's tweens on its play event and tracks which are still to finish. Initialize
 * subscribes to the player's events, and OnInitializeCompleted then collects the tweens behind
 * "Enter". A matching event leads to EnterNode, and tweens report back through
 * CompletePlayTweenNode.
 */
#include "animgraph/nodes/AnimationGroupNode.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/core/TweenData.h"

#include <algorithm>

namespace Kinetra::Nodes {

void AnimationGroupNode::Initialize(Core::AnimationPlayer& player) {
    // Emptied so that initializing again doesn't collect the same tweens twice.
    _allTweens.clear();
    BaseNode::Initialize(player);
    _playEventSubscription =
        Player()->OnPlayEvent.SubscribeScoped([this](const std::string& obj) { OnEvent(obj); });
}

void AnimationGroupNode::OnInitializeCompleted() {
    for (const std::string& linked : enterPort.ConnectionData()) {
        Core::BaseNode* node = nullptr;
        // A link to an ID no node has is skipped.
        if (Player()->GetNodeByID(linked, node)) node->GetAllTweens(_allTweens);
    }
    for (Core::TweenData* tween : _allTweens) tween->SetParentGroupNode(this);
}

void AnimationGroupNode::OnEvent(const std::string& obj) {
    if (obj == eventName) EnterNode("Forward");
}

void AnimationGroupNode::EnterNode(const std::string& /*name*/) {
    // Refilled before the output runs: a tween that completes at once must already be in the list,
    // or its completion would be ignored. A restart also makes every tween count again.
    _currentlyPlayingTweens.clear();
    for (Core::TweenData* tween : _allTweens) {
        tween->OnStartPlay();
        _currentlyPlayingTweens.push_back(tween);
    }
    PerformOutputPort(enterPort);
}

void AnimationGroupNode::CompletePlayTweenNode(Core::TweenData& tweenData) {
    const auto found = std::find(_currentlyPlayingTweens.begin(), _currentlyPlayingTweens.end(), &tweenData);
    // With tweens A and B, a second completion of A finds nothing and ends here; only B's empties
    // the list and completes the clip.
    if (found == _currentlyPlayingTweens.end()) return;
    _currentlyPlayingTweens.erase(found);
    if (!_currentlyPlayingTweens.empty()) return;
    PerformOutputPort(completePort);
    Player()->OnEventCompleted(eventName);
}

std::string AnimationGroupNode::GetIconPath() const { return std::string(IconsPath) + "Enter.png"; }

void AnimationGroupNode::VisitFields(Core::NodeFieldVisitor& fields) {
    using Core::NodePortAttribute;
    using Core::NodePortCapacity;
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort,
                {"Enter", NodePortAttribute::NameType::NormalName, NodePortCapacity::Multi});
    fields.Port("completePort", completePort,
                {"Complete", NodePortAttribute::NameType::NormalName, NodePortCapacity::Multi});
    fields.Port("input", input, {"", NodePortAttribute::NameType::NormalName, NodePortCapacity::Multi});
    fields.Field("eventName", eventName);
    fields.Field("timeIndependent", timeIndependent);
}

} // namespace Kinetra::Nodes
