/*
 * Gives a port its ID on construction and edits its list of linked node IDs, refusing duplicates
 * and keeping a Single port to one link.
 */
#include "animgraph/core/NodePort.h"

#include "animgraph/core/Guid.h"

#include <algorithm>

namespace Kinetra::Core {

NodePort::NodePort(std::string name, NodePortCapacity portCapacity)
    : portName(std::move(name)), capacity(portCapacity) {
    GenerateIdIfNotExisted();
}

bool NodePort::TryAddConnection(const std::string& newNodeData) {
    const bool held =
        std::find(connectedData.begin(), connectedData.end(), newNodeData) != connectedData.end();
    switch (capacity) {
    case NodePortCapacity::Single:
        if (held) return false;
        // The duplicate check comes first, so adding A to [A] changes nothing and returns false,
        // while adding B gives [B].
        connectedData.clear();
        connectedData.push_back(newNodeData);
        return true;
    case NodePortCapacity::Multi:
        if (held) return false;
        connectedData.push_back(newNodeData);
        return true;
    }
    return false;
}

bool NodePort::TryRemoveConnection(const std::string& nodeToRemove) {
    const auto found = std::find(connectedData.begin(), connectedData.end(), nodeToRemove);
    if (found == connectedData.end()) return false;
    // Erasing moves later links down, so the rest keep their order.
    connectedData.erase(found);
    return true;
}

void NodePort::GenerateIdIfNotExisted() {
    if (id.empty()) id = NewGuid();
}

} // namespace Kinetra::Core
