#pragma once
// The callbacks an event-callback node runs, in the order they were bound. A graph file binds named
// messages, sent to the player's object (GameObject::SendMessage); code may also bind functions.

#include "engine/EngineFwd.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Kinetra::Nodes {

class NodeCallbackList {
public:
    void AddMessage(std::string message) { _callbacks.emplace_back(std::move(message)); }
    void AddListener(std::function<void()> listener) { _callbacks.emplace_back(std::move(listener)); }
    void RemoveAllListeners() { _callbacks.clear(); }
    bool Empty() const { return _callbacks.empty(); }

    // The bound messages alone, in order: what a graph file keeps. Setting them drops every callback.
    std::vector<std::string> Messages() const;
    void SetMessages(const std::vector<std::string>& messages);

    void Invoke(Engine::GameObject& receiver) const;

private:
    std::vector<std::variant<std::string, std::function<void()>>> _callbacks;
};

} // namespace Kinetra::Nodes
