#include "animgraph/nodes/NodeCallbackList.h"

#include "engine/core/GameObject.h"

namespace Kinetra::Nodes {

std::vector<std::string> NodeCallbackList::Messages() const {
    std::vector<std::string> messages;
    for (const auto& callback : _callbacks) {
        if (const auto* message = std::get_if<std::string>(&callback)) messages.push_back(*message);
    }
    return messages;
}

void NodeCallbackList::SetMessages(const std::vector<std::string>& messages) {
    _callbacks.assign(messages.begin(), messages.end());
}

void NodeCallbackList::Invoke(Engine::GameObject& receiver) const {
    // A copy, so that a callback binding or dropping callbacks changes only later calls.
    const auto callbacks = _callbacks;
    for (const auto& callback : callbacks) {
        if (const auto* message = std::get_if<std::string>(&callback)) {
            receiver.SendMessage(*message);
        } else {
            std::get<std::function<void()>>(callback)();
        }
    }
}

} // namespace Kinetra::Nodes
