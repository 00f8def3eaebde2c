#pragma once
// The persisted fields of a node, walked in one place per node kind. Graph files read and write nodes
// through this walk, so a field declared here is loaded, saved and checked alike:
//
//     void DelayNode::VisitFields(NodeFieldVisitor& fields) {
//         BaseNode::VisitFields(fields);
//         fields.Port("enterPort", enterPort, {"Enter", NameType::NormalName, NodePortCapacity::Multi});
//         fields.Field("timeIndependent", timeIndependent);
//         fields.Field("duration", duration);
//     }

#include "animgraph/core/CallbackAction.h"
#include "animgraph/core/NodeAttributes.h"
#include "animgraph/core/NodePort.h"
#include "animgraph/core/NodeTarget.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kinetra::Core {

class NodeFieldVisitor {
public:
    virtual ~NodeFieldVisitor() = default;

    // The inspector's section header above the fields that follow; only editors care.
    virtual void Header(std::string_view /*title*/) {}
    virtual void Port(std::string_view field, NodePort& port, const NodePortAttribute& declared) = 0;
    virtual void Target(std::string_view field, NodeTargetBase& target, CheckForNullAttribute required) = 0;
    virtual void Field(std::string_view field, std::string& value) = 0;
    virtual void Field(std::string_view field, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view field, std::vector<CallbackAction>& value) = 0;
    virtual void Field(std::string_view field, bool& value) = 0;
    virtual void Field(std::string_view field, int& value) = 0;
    virtual void Field(std::string_view field, float& value) = 0;
    virtual void Field(std::string_view field, glm::vec2& value) = 0;
    virtual void Field(std::string_view field, glm::vec3& value) = 0;
    virtual void Field(std::string_view field, glm::vec4& value) = 0;
    virtual void Field(std::string_view field, Engine::Ease& value) = 0;
    // An enumeration persisted by the name of its value; `names` lists them by number from 0.
    virtual void Choice(std::string_view field, int& value, std::span<const std::string_view> names) = 0;

    template <class Enum>
    void Choice(std::string_view field, Enum& value, std::span<const std::string_view> names) {
        int number = static_cast<int>(value);
        Choice(field, number, names);
        value = static_cast<Enum>(number);
    }

    void Field(std::string_view field, Engine::LoopType& value) {
        static constexpr std::string_view LoopTypes[] = {"Restart", "Yoyo", "Incremental"};
        Choice(field, value, LoopTypes);
    }
};

// Visits a node's ports alone, passing every other field by.
class NodePortVisitor : public NodeFieldVisitor {
public:
    void Target(std::string_view, NodeTargetBase&, CheckForNullAttribute) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, std::vector<std::string>&) override {}
    void Field(std::string_view, std::vector<CallbackAction>&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, glm::vec2&) override {}
    void Field(std::string_view, glm::vec3&) override {}
    void Field(std::string_view, glm::vec4&) override {}
    void Field(std::string_view, Engine::Ease&) override {}
    void Choice(std::string_view, int&, std::span<const std::string_view>) override {}
    using NodeFieldVisitor::Choice;
    using NodeFieldVisitor::Field;
};

} // namespace Kinetra::Core
