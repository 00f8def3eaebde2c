/*
 * Holds back the flow for a time by running Wait as a routine of the player. EnterNode keeps the
 * routine's handle so that ClearNode can stop it.
 */
#include "animgraph/nodes/DelayNode.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/FloatText.h"
#include "animgraph/core/NodeFields.h"

namespace Kinetra::Nodes {

// Wait uses this node's members after its pause, so a remembered wait must not outlive the node.
DelayNode::~DelayNode() { ClearNode(); }

void DelayNode::EnterNode(const std::string& /*name*/) {
    if (Player()) _waitHandle = Player()->StartRoutine(Wait());
}

Engine::Routine DelayNode::Wait() {
    // The clock and duration are chosen before the pause; changing either field during it doesn't
    // affect that wait.
    if (timeIndependent) {
        co_await Engine::WaitForSecondsRealtime(duration);
    } else {
        co_await Engine::WaitForSeconds(duration);
    }
    PerformOutputPort(enterPort);
}

void DelayNode::ClearNode() {
    if (_waitHandle && Player()) Player()->StopRoutine(_waitHandle);
}

std::string DelayNode::GetTitleExtra() const { return " " + Core::FloatText(duration) + "s"; }

void DelayNode::VisitFields(Core::NodeFieldVisitor& fields) {
    using Core::NodePortAttribute;
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort,
                {"Enter", NodePortAttribute::NameType::NormalName, Core::NodePortCapacity::Multi});
    fields.Port("input", input, {"", NodePortAttribute::NameType::NormalName, Core::NodePortCapacity::Multi});
    fields.Field("timeIndependent", timeIndependent);
    fields.Field("duration", duration);
}

} // namespace Kinetra::Nodes
