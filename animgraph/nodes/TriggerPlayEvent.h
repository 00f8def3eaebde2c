#pragma once
// TriggerPlayEvent: plays another event (or the same one) of its player, without a callback. Like any
// Play it drops a pending callback and clears the whole graph first, so the flow that reached the
// trigger stops there and its clip never reports completion.

#include "animgraph/core/BaseNode.h"

#include <string>

namespace Kinetra::Nodes {

class TriggerPlayEvent final : public Core::BaseNode {
public:
    TriggerPlayEvent() = default;
    explicit TriggerPlayEvent(std::string event) : eventName(std::move(event)) {}

    Core::NodePortInput enterPort{"Enter"};
    std::string eventName = "Play";

    Core::NodePortOutput* GetMainOutput() override { return nullptr; }
    void EnterNode(const std::string& name) override;
    std::string GetNodeTitle() const override { return "Trigger => "; }
    std::string GetTitleExtra() const override { return " " + eventName; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Restart.png"; }
    std::string GetNodeClass() const override { return "node-enter"; }
    std::string GetSearchName() const override { return "Trigger Event"; }
    std::string_view Kind() const override { return "TriggerPlayEvent"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

} // namespace Kinetra::Nodes
