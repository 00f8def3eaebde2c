/*
 * Describes each node kind by making a default node and walking it twice. A SchemaWriter records
 * the input type of every field, then WriteGraph turns the same node into its default JSON.
 * NodeKindSchema puts both side by side for each kind and adds the names of eases, callback
 * actions and haptic presets. Since both walks go through VisitFields, the described fields and
 * the written ones keep the same order.
 */
#include "animgraph/files/NodeSchema.h"

#include "animgraph/core/BaseNode.h"
#include "animgraph/core/CallbackAction.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/files/NodeKinds.h"
#include "engine/haptics/Haptics.h"
#include "engine/tween/Ease.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Kinetra::Files {
namespace {

using json = nlohmann::ordered_json;

class SchemaWriter final : public Core::NodeFieldVisitor {
public:
    explicit SchemaWriter(Core::BaseNode& node) : _node(node) {}

    // Filled by the walk and moved out by NodeKindSchema afterwards, so one writer serves one
    // node.
    json fields = json::array();

    // The title sticks to all the fields that follow until the next header replaces it; fields
    // before the first header get no section.
    void Header(std::string_view title) override { _section = title; }
    void Port(std::string_view field, Core::NodePort& port,
              const Core::NodePortAttribute& declared) override {
        // The visitor sees only the base type of a port, so its dynamic type tells outputs from
        // inputs.
        const bool output = dynamic_cast<const Core::NodePortOutput*>(&port) != nullptr;
        // The main port is recognised by address. A node such as TriggerPlayEvent returns null
        // here, and all its ports then get "main": false.
        const Core::NodePort* main = _node.GetMainOutput();
        // Name and capacity come from the declaration in VisitFields, not from the current state
        // of the port.
        Add(field, "port",
            {{"portName", std::string(declared.MainName)},
             {"capacity", declared.Capacity == Core::NodePortCapacity::Single ? "Single" : "Multi"},
             {"direction", output ? "output" : "input"},
             {"main", &port == main}});
    }
    void Target(std::string_view field, Core::NodeTargetBase& target, Core::CheckForNullAttribute) override {
        Add(field, "target", {{"component", std::string(target.ComponentKind())}});
    }
    void Field(std::string_view field, std::string&) override { Add(field, "text"); }
    void Field(std::string_view field, std::vector<std::string>&) override { Add(field, "texts"); }
    void Field(std::string_view field, std::vector<Core::CallbackAction>&) override { Add(field, "actions"); }
    void Field(std::string_view field, bool&) override { Add(field, "bool"); }
    void Field(std::string_view field, int&) override { Add(field, "int"); }
    void Field(std::string_view field, float&) override { Add(field, "number"); }
    void Field(std::string_view field, glm::vec2&) override { Add(field, "vector", {{"size", 2}}); }
    void Field(std::string_view field, glm::vec3&) override { Add(field, "vector", {{"size", 3}}); }
    // Every kind's four-number field is a colour.
    void Field(std::string_view field, glm::vec4&) override { Add(field, "color"); }
    void Field(std::string_view field, Engine::Ease&) override { Add(field, "ease"); }
    void Choice(std::string_view field, int&, std::span<const std::string_view> names) override {
        Add(field, "choice", {{"names", Names(names)}});
    }
    using Core::NodeFieldVisitor::Choice;
    using Core::NodeFieldVisitor::Field;

    static json Names(std::span<const std::string_view> names) {
        json list = json::array();
        for (const std::string_view name : names) list.push_back(std::string(name));
        return list;
    }

private:
    // Keys are added in reading order: field and type, then the details of the type, then the
    // section. A vec2 after a "Settings" header becomes field, type "vector", size 2, section
    // "Settings".
    void Add(std::string_view field, const char* type, json details = json::object()) {
        json entry = {{"field", std::string(field)}, {"type", type}};
        for (auto& [key, value] : details.items()) entry[key] = value;
        if (!_section.empty()) entry["section"] = _section;
        fields.push_back(std::move(entry));
    }

    Core::BaseNode& _node;
    std::string _section;
};

json ActionFields() {
    json actions = json::array();
    for (const std::string_view name : Core::CallbackActionNames) {
        // Dereferenced without a check, so CallbackActionFromName has to know every name in
        // CallbackActionNames.
        const Core::CallbackActionKind kind = *Core::CallbackActionFromName(name);
        json fields = json::array();
        // Mirrors how NodeWriter writes an action, with the path first and only for SendMessage. A
        // change to the keys there needs the same change here.
        if (kind == Core::CallbackActionKind::SendMessage) fields.push_back("path");
        fields.push_back(std::string(Core::ArgumentField(kind)));
        actions.push_back({{"action", std::string(name)}, {"fields", std::move(fields)}});
    }
    return actions;
}

} // namespace

nlohmann::ordered_json NodeKindSchema() {
    json kinds = json::array();
    for (const std::string_view kind : NodeKindNames()) {
        // A list of one, because WriteGraph takes a vector of owned nodes. CreateNode finds every
        // kind here, as the names come from its own table.
        std::vector<std::unique_ptr<Core::BaseNode>> nodes;
        nodes.push_back(CreateNode(kind));
        Core::BaseNode& node = *nodes.front();
        // Kinds without a title of their own go by their search name, as errors name them.
        const std::string title = node.GetNodeTitle().empty() ? node.GetSearchName() : node.GetNodeTitle();
        // Set before both walks, so that the default node carries its title as its name.
        // AnimationGroupNode has an empty title and is named "Animation Clip" after its search
        // name.
        node.nodeName = title;
        SchemaWriter schema(node);
        node.VisitFields(schema);
        // The two graph settings are mere fillers, as only the first node is kept. It is copied
        // out because the document is a temporary that ends with this statement.
        json written = WriteGraph(false, "", nodes)["nodes"][0];
        kinds.push_back({{"kind", std::string(kind)},
                         {"title", title},
                         {"fields", std::move(schema.fields)},
                         {"node", std::move(written)}});
    }
    std::vector<std::string_view> eases;
    // Relies on the ease values running from 0 to EaseCount - 1 without gaps.
    for (int i = 0; i < Engine::EaseCount; ++i)
        eases.push_back(Engine::EaseName(static_cast<Engine::Ease>(i)));
    return {{"kinds", std::move(kinds)},
            {"eases", SchemaWriter::Names(eases)},
            {"actions", ActionFields()},
            {"hapticPresets", SchemaWriter::Names(Engine::HapticPresetNames)}};
}

} // namespace Kinetra::Files
