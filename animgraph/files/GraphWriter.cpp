/*
 * Turns nodes into the ordered JSON document of a graph file and that document into text.
 * WriteGraph makes one object per node, starts it with the kind, and hands the node a NodeWriter.
 * The node's VisitFields then calls the writer for each field, and every call sets one key in that
 * same object. The visitor interface passes fields by mutable reference, but the writer assigns to
 * none of them.
 */
#include "animgraph/core/FloatText.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/files/GraphFile.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Kinetra::Files {
namespace {

// Fields keep the order each kind walks them in, so that a file reads like the node's declaration.
using json = nlohmann::ordered_json;

// Numbers as their shortest float text, so that 0.2f is written 0.2 and reads back as the same float.
json Number(float value) { return std::strtod(Core::FloatText(value).c_str(), nullptr); }

template <int N>
json Numbers(const glm::vec<N, float>& vector) {
    json array = json::array();
    // Each component goes through Number, because 0.2f widened straight to the double that JSON
    // stores would print as 0.20000000298023224.
    for (int i = 0; i < N; ++i) array.push_back(Number(vector[i]));
    return array;
}

class NodeWriter final : public Core::NodeFieldVisitor {
public:
    explicit NodeWriter(json& object) : _object(object) {}

    void Port(std::string_view field, Core::NodePort& port, const Core::NodePortAttribute&) override {
        // Indexed by the numeric value of the capacity, so the order here has to match the
        // enumerators: 0 writes "Multi" and 1 writes "Single". Another value writes "Multi"
        // instead of reading past the table.
        static constexpr const char* Capacities[] = {"Multi", "Single"};
        const int capacity = static_cast<int>(port.capacity);
        _object[std::string(field)] = {
            {"portName", port.portName},
            {"id", port.id},
            {"capacity", capacity == 0 || capacity == 1 ? Capacities[capacity] : "Multi"},
            {"connectedData", port.connectedData},
        };
    }
    void Target(std::string_view field, Core::NodeTargetBase& target, Core::CheckForNullAttribute) override {
        _object[std::string(field)] = {{"path", target.path},
                                       {"component", std::string(target.ComponentKind())}};
    }
    void Field(std::string_view field, std::string& value) override { _object[std::string(field)] = value; }
    void Field(std::string_view field, std::vector<std::string>& value) override {
        _object[std::string(field)] = value;
    }
    void Field(std::string_view field, std::vector<Core::CallbackAction>& value) override {
        // Starts as an array and not as a default json, which is null, so that an empty list is
        // written as [].
        json list = json::array();
        for (const Core::CallbackAction& action : value) {
            json object = {{"action", std::string(Core::CallbackActionName(action.kind))}};
            // Only SendMessage has a path in the file; for the other kinds a path set on the
            // action is left out.
            if (action.kind == Core::CallbackActionKind::SendMessage) object["path"] = action.path;
            // The key of the argument depends on the kind, so a reader has to know the action
            // before it can look for its argument.
            object[std::string(Core::ArgumentField(action.kind))] = action.argument;
            list.push_back(std::move(object));
        }
        _object[std::string(field)] = std::move(list);
    }
    void Field(std::string_view field, bool& value) override { _object[std::string(field)] = value; }
    void Field(std::string_view field, int& value) override { _object[std::string(field)] = value; }
    void Field(std::string_view field, float& value) override { _object[std::string(field)] = Number(value); }
    void Field(std::string_view field, glm::vec2& value) override {
        _object[std::string(field)] = Numbers(value);
    }
    void Field(std::string_view field, glm::vec3& value) override {
        _object[std::string(field)] = Numbers(value);
    }
    void Field(std::string_view field, glm::vec4& value) override {
        _object[std::string(field)] = Numbers(value);
    }
    void Field(std::string_view field, Engine::Ease& value) override {
        _object[std::string(field)] = std::string(Engine::EaseName(value));
    }
    void Choice(std::string_view field, int& value, std::span<const std::string_view> names) override {
        // An index outside the names falls back to the first one: with three names, both -1 and 3
        // write names[0]. The list must therefore hold at least one name.
        const std::size_t index = value >= 0 && static_cast<std::size_t>(value) < names.size() ? value : 0;
        _object[std::string(field)] = std::string(names[index]);
    }

private:
    json& _object;
};

} // namespace

nlohmann::ordered_json WriteGraph(bool setAutoActiveOnPlay, const std::string& currentSelectedID,
                                  const std::vector<std::unique_ptr<Core::BaseNode>>& nodes) {
    json list = json::array();
    for (const auto& node : nodes) {
        // The kind goes in before the fields are visited, which makes it the first key, since
        // ordered_json keeps insertion order.
        json object = {{"kind", std::string(node->Kind())}};
        NodeWriter writer(object);
        node->VisitFields(writer);
        // The move has to come after VisitFields, because the writer holds a reference to this
        // object.
        list.push_back(std::move(object));
    }
    return {
        {"type", std::string(GraphAssetType)},
        {"setAutoActiveOnPlay", setAutoActiveOnPlay},
        {"currentSelectedID", currentSelectedID},
        {"nodes", std::move(list)},
    };
}

nlohmann::ordered_json WriteGraph(const Core::AnimationGraph& graph) {
    return WriteGraph(graph.setAutoActiveOnPlay, graph.currentSelectedID, graph.nodes);
}

// Indents by two spaces and ends with a newline. The strings in the document must be valid UTF-8,
// as dump throws on others by default.
std::string GraphText(const nlohmann::ordered_json& document) { return document.dump(2) + "\n"; }

} // namespace Kinetra::Files
