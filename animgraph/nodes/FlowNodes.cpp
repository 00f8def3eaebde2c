// The small flow nodes: auto start, trigger, event callback and log.

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/nodes/AutoPlayNode.h"
#include "animgraph/nodes/DebugNode.h"
#include "animgraph/nodes/EventCallbackNode.h"
#include "animgraph/nodes/TriggerPlayEvent.h"
#include "engine/log/Debug.h"

namespace Kinetra::Nodes {
namespace {
using Core::NodePortAttribute;
constexpr auto NormalName = NodePortAttribute::NameType::NormalName;
constexpr auto Multi = Core::NodePortCapacity::Multi;
} // namespace

void AutoPlayNode::VisitFields(Core::NodeFieldVisitor& fields) {
    // The base fields are visited first, and the order of these calls is the order of the keys in
    // a graph file.
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort, {"Enter", NormalName, Multi});
}

void TriggerPlayEvent::EnterNode(const std::string& /*name*/) {
    // Without a player there is nothing to play the event, and entering the node does nothing.
    if (Player()) Player()->Play(eventName);
}

void TriggerPlayEvent::VisitFields(Core::NodeFieldVisitor& fields) {
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort, {"Enter", NormalName, Multi});
    fields.Field("eventName", eventName);
}

void EventCallbackNode::EnterNode(const std::string& /*name*/) {
    // The player gives the actions their scene and graph file, so without one no callback runs,
    // not even a function bound in code.
    if (Player()) onEnterEvent.Invoke(*Player(), *this);
}

void EventCallbackNode::VisitFields(Core::NodeFieldVisitor& fields) {
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort, {"Enter", NormalName, Multi});
    // Only a reader changes the actions; setting them drops the functions bound in code.
    std::vector<Core::CallbackAction> actions = onEnterEvent.Actions();
    // The visitor gets a copy of the actions alone, since the list itself may also hold functions,
    // which have no form in a file.
    fields.Field("onEnterEvent", actions);
    // With one action and one function bound, a NodeWriter leaves the copy equal and both stay. A
    // visitor that changes the copy leaves only the new actions.
    if (actions != onEnterEvent.Actions()) onEnterEvent.SetActions(actions);
}

// Needs no player, unlike the trigger and the event callback.
void DebugNode::EnterNode(const std::string& /*name*/) { Engine::Debug::Log(value); }

void DebugNode::VisitFields(Core::NodeFieldVisitor& fields) {
    BaseNode::VisitFields(fields);
    fields.Port("enterPort", enterPort, {"", NormalName, Multi});
    fields.Field("value", value);
}

} // namespace Kinetra::Nodes
