#include "animgraph/core/BaseNode.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/Guid.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/core/TweenData.h"

#include <algorithm>

namespace Kinetra::Core {

BaseNode::BaseNode() { GenerateIdIfNotExisted(); }

void BaseNode::Initialize(AnimationPlayer& player) {
    if (_isInitialized) return;
    _player = &player;
    _isInitialized = true;
}

void BaseNode::EnterNode(const std::string& /*name*/) {}

void BaseNode::VisitFields(NodeFieldVisitor& fields) {
    fields.Field("nodeName", nodeName);
    fields.Field("id", id);
    fields.Field("nodePosition", nodePosition);
}

void BaseNode::GenerateIdIfNotExisted() {
    if (id.empty()) id = NewGuid();
}

void BaseNode::GetAllTweens(std::vector<TweenData*>& allTweens) {
    std::vector<const BaseNode*> visited;
    CollectTweens(allTweens, visited);
}

// The visited list cuts a walk short where main outputs loop back (graph files with such loops are
// refused, graphs built in code may still have them); in a graph without loops a node met again
// through another path would only add tweens already collected.
void BaseNode::CollectTweens(std::vector<TweenData*>& allTweens, std::vector<const BaseNode*>& visited) {
    if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
    visited.push_back(this);
    if (auto* tween = dynamic_cast<TweenData*>(this);
        tween && std::find(allTweens.begin(), allTweens.end(), tween) == allTweens.end()) {
        allTweens.push_back(tween);
    }
    const NodePortOutput* output = GetMainOutput();
    if (!output || !_player) return;
    for (const std::string& linked : output->ConnectionData()) {
        BaseNode* node = nullptr;
        if (_player->GetNodeByID(linked, node)) node->CollectTweens(allTweens, visited);
    }
}

void BaseNode::PerformOutputPort(const NodePortOutput& portOutput) {
    if (!_player) return;
    // By index: an entered node may change the graph's links (an editor callback) without
    // invalidating this walk. A node that clears the graph (a trigger) ends the flow that reached it.
    const std::uint64_t clears = _player->ClearCount();
    const std::vector<std::string>& links = portOutput.ConnectionData();
    for (std::size_t i = 0; i < links.size() && _player->ClearCount() == clears; ++i) {
        BaseNode* node = nullptr;
        if (_player->GetNodeByID(links[i], node)) node->EnterNode(portOutput.portName);
    }
}

std::string NodeLabel(const BaseNode& node) {
    std::string title = node.GetNodeTitle();
    if (title.empty()) title = node.GetSearchName();
    return "node \"" + node.ID() + "\" (" + title + ")";
}

} // namespace Kinetra::Core
