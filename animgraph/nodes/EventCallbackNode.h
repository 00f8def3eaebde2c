#pragma once
// EventCallbackNode: runs the callbacks bound to it when entered: the actions a graph file names (see
// CallbackAction) and functions bound in code.

#include "animgraph/core/BaseNode.h"
#include "animgraph/nodes/NodeCallbackList.h"

namespace Kinetra::Nodes {

class EventCallbackNode final : public Core::BaseNode {
public:
    // An input despite its name, which clips and delays use for their output.
    Core::NodePortInput enterPort{"Enter"};
    NodeCallbackList onEnterEvent;

    // Null, since nothing can be linked after this node.
    Core::NodePortOutput* GetMainOutput() override { return nullptr; }
    void EnterNode(const std::string& name) override;
    std::string GetNodeTitle() const override { return "Event Callback"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Event.png"; }
    std::string GetNodeClass() const override { return "node-event"; }
    std::string_view Kind() const override { return "EventCallbackNode"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

} // namespace Kinetra::Nodes
