#pragma once
// The callbacks an event-callback node runs, in the order they were bound. A graph file binds actions
// (CallbackAction: a sound, a haptic preset, a menu to open or close, a message to an object, a log
// line), which the program answers (CallbackAnswers); code may also bind functions.

#include "animgraph/KinetraFwd.h"
#include "animgraph/core/CallbackAction.h"

#include <functional>
#include <variant>
#include <vector>

namespace Kinetra::Nodes {

class NodeCallbackList {
public:
    void AddAction(Core::CallbackAction action) { _callbacks.emplace_back(std::move(action)); }
    void AddListener(std::function<void()> listener) { _callbacks.emplace_back(std::move(listener)); }
    void RemoveAllListeners() { _callbacks.clear(); }
    bool Empty() const { return _callbacks.empty(); }

    // The bound actions alone, in order: what a graph file keeps. Setting them drops every callback.
    std::vector<Core::CallbackAction> Actions() const;
    void SetActions(const std::vector<Core::CallbackAction>& actions);

    // `node` is the node of `player` the list belongs to, which warnings name.
    void Invoke(Core::AnimationPlayer& player, const Core::BaseNode& node) const;

private:
    std::vector<std::variant<Core::CallbackAction, std::function<void()>>> _callbacks;
};

} // namespace Kinetra::Nodes
