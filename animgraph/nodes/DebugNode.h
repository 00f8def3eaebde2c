#pragma once
// DebugNode: writes its value to the log as an information line when entered.

#include "animgraph/core/BaseNode.h"

#include <string>

namespace Kinetra::Nodes {

class DebugNode final : public Core::BaseNode {
public:
    Core::NodePortInput enterPort{""};
    std::string value = "Debug";

    Core::NodePortOutput* GetMainOutput() override { return nullptr; }
    void EnterNode(const std::string& name) override;
    std::string GetNodeTitle() const override { return "Debug"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Restart.png"; }
    std::string GetNodeClass() const override { return "node-enter"; }
    std::string_view Kind() const override { return "DebugNode"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

} // namespace Kinetra::Nodes
