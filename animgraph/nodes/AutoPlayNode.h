#pragma once
// AutoPlayNode: starts a flow when the graph is initialized. It initializes last, after every group has
// collected its tweens, so the flow it starts may enter groups and tweens at once. When the graph is
// initialized by a first Play, that Play's clearing cancels the flow straight away.

#include "animgraph/core/BaseNode.h"

namespace Kinetra::Nodes {

class AutoPlayNode final : public Core::BaseNode {
public:
    Core::NodePortOutput enterPort{"Enter"};

    void OnInitializeCompleted() override { PerformOutputPort(enterPort); }
    int GetPriority() const override { return -10; }
    Core::NodePortOutput* GetMainOutput() override { return &enterPort; }
    std::string GetNodeTitle() const override { return "Auto Start"; }
    std::string GetTitleExtra() const override { return " "; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Auto.png"; }
    std::string GetNodeClass() const override { return "auto-node"; }
    std::string GetSearchName() const override { return "Auto Play"; }
    std::string_view Kind() const override { return "AutoPlayNode"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

} // namespace Kinetra::Nodes
