#pragma once
// DelayNode: waits `duration` seconds, then performs its "Enter" output. The wait runs on scaled game
// time (held while the time scale is 0) unless timeIndependent, as a routine of the player. Entering it
// again starts another wait and remembers that one; clearing stops only the wait it remembers.

#include "animgraph/core/BaseNode.h"
#include "engine/routines/Routine.h"

namespace Kinetra::Nodes {

class DelayNode final : public Core::BaseNode {
public:
    DelayNode() = default;
    explicit DelayNode(float seconds) : duration(seconds) {}
    ~DelayNode() override;

    Core::NodePortOutput enterPort{"Enter"};
    Core::NodePortInput input{""};
    bool timeIndependent = false;
    float duration = 0.5f;

    float GetLength() const override { return duration; }
    Core::NodePortOutput* GetMainOutput() override { return &enterPort; }
    void EnterNode(const std::string& name) override;
    void ClearNode() override;
    std::string GetNodeTitle() const override { return "Delay"; }
    std::string GetTitleExtra() const override;
    std::string GetIconPath() const override { return std::string(IconsPath) + "Auto.png"; }
    std::string GetNodeClass() const override { return "event-node"; }
    std::string_view Kind() const override { return "DelayNode"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;

private:
    Engine::Routine Wait();

    Engine::RoutineHandle _waitHandle;
};

} // namespace Kinetra::Nodes
