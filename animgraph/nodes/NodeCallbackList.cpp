/*
 * Keeps actions from graph files and functions bound in code in one list, so that Invoke can run
 * both in the order they were bound while Actions picks out the part a file can hold.
 */
#include "animgraph/nodes/NodeCallbackList.h"

#include "animgraph/nodes/CallbackAnswers.h"

namespace Kinetra::Nodes {

std::vector<Core::CallbackAction> NodeCallbackList::Actions() const {
    std::vector<Core::CallbackAction> actions;
    for (const auto& callback : _callbacks) {
        if (const auto* action = std::get_if<Core::CallbackAction>(&callback)) actions.push_back(*action);
    }
    return actions;
}

void NodeCallbackList::SetActions(const std::vector<Core::CallbackAction>& actions) {
    _callbacks.assign(actions.begin(), actions.end());
}

void NodeCallbackList::Invoke(Core::AnimationPlayer& player, const Core::BaseNode& node) const {
    // A copy, so that a callback binding or dropping callbacks changes only later calls.
    const auto callbacks = _callbacks;
    // Counts actions only, to match their positions in Actions() and in the graph file: for a
    // function followed by two actions, the actions get 0 and 1.
    std::size_t actionIndex = 0;
    for (const auto& callback : callbacks) {
        if (const auto* action = std::get_if<Core::CallbackAction>(&callback)) {
            RunCallbackAction(*action, actionIndex++, player, node);
        } else {
            std::get<std::function<void()>>(callback)();
        }
    }
}

} // namespace Kinetra::Nodes
