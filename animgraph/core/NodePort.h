#pragma once
// One end of the links between nodes. An output port holds the IDs of the nodes it leads to, in the
// order they were linked; an input port only marks where links may arrive. At run time only the links
// of output ports are followed.

#include <string>
#include <vector>

namespace Kinetra::Core {

enum class NodePortCapacity : int {
    Multi = 0,
    Single = 1,
};

class NodePort {
public:
    virtual ~NodePort() = default;

    std::string portName;
    std::string id;
    NodePortCapacity capacity = NodePortCapacity::Multi;

    std::vector<std::string>& ConnectionData() { return connectedData; }
    const std::vector<std::string>& ConnectionData() const { return connectedData; }

    // Refuses an ID the port already holds; a Single port gives up its link for the new one.
    bool TryAddConnection(const std::string& newNodeData);
    bool TryRemoveConnection(const std::string& nodeToRemove);
    void GenerateIdIfNotExisted();

    std::vector<std::string> connectedData;

protected:
    explicit NodePort(std::string name, NodePortCapacity portCapacity = NodePortCapacity::Multi);
};

class NodePortInput final : public NodePort {
public:
    explicit NodePortInput(std::string name = {}, NodePortCapacity portCapacity = NodePortCapacity::Multi)
        : NodePort(std::move(name), portCapacity) {}
};

class NodePortOutput final : public NodePort {
public:
    explicit NodePortOutput(std::string name = {}, NodePortCapacity portCapacity = NodePortCapacity::Multi)
        : NodePort(std::move(name), portCapacity) {}
};

} // namespace Kinetra::Core
