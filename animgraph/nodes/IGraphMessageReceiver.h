#pragma once
// A component that takes named messages from graphs (an event-callback node's SendMessage). It declares
// the messages it takes, so that a message no component on the object takes is reported rather than lost.
// Components derive from it beside Engine::Component.

#include <span>
#include <string_view>

namespace Kinetra::Nodes {

class IGraphMessageReceiver {
public:
    virtual ~IGraphMessageReceiver() = default;
    virtual std::span<const std::string_view> GraphMessages() const = 0;
    // Called only with a message GraphMessages lists.
    virtual void OnGraphMessage(std::string_view message) = 0;
};

} // namespace Kinetra::Nodes
