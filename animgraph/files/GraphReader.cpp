/*
 * Turns a JSON document into a graph, throwing GraphError at the first fault that refuses it.
 * ObjectReader wraps one JSON object, checks each value's type and remembers which keys were read,
 * so that leftovers can be refused. Each node is created from its "kind" and then drives its own
 * reading: VisitFields calls NodeReader once per field, and NodeReader pulls that field from the
 * node's ObjectReader. Links are checked last, when the whole list of nodes stands. The Load
 * functions wrap this for files and assets, turning exceptions into log lines and an empty result.
 */
#include "animgraph/core/NodeFields.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/files/GraphLinks.h"
#include "animgraph/files/NodeKinds.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/Resources.h"
#include "engine/haptics/Haptics.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

namespace Kinetra::Files {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string TypeName(const json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a bool";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

// Reads one JSON object's fields, each exactly once, and refuses what is missing, of the wrong shape
// or left over. `where` opens every error: the file and, inside a node, the node.
class ObjectReader {
public:
    // The reader keeps a reference to the object, so the document must outlive it. The prefix is
    // the dotted path from the node to this object: with prefix "enterPort." a fault in "id" is
    // reported as field "enterPort.id".
    ObjectReader(const json& object, std::string where, std::string prefix = {})
        : _object(object), _where(std::move(where)), _prefix(std::move(prefix)) {}

    [[noreturn]] void Fail(std::string_view field, std::string_view message) const {
        throw GraphError(_where + ": field \"" + _prefix + std::string(field) +
                         "\": " + std::string(message));
    }

    // Every typed getter goes through here, so a missing field fails in one place and each field
    // asked for is marked as read.
    const json& Get(std::string_view field) {
        const auto found = _object.find(field);
        if (found == _object.end()) Fail(field, "missing");
        // Keeps the address of the key inside the document, not a copy; RefuseLeftovers compares
        // these addresses, so the document must not change while it is being read.
        _read.push_back(&found.key());
        return *found;
    }

    std::string String(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_string()) Fail(field, "expected a string, got " + TypeName(value));
        return value.get<std::string>();
    }
    std::string NonEmptyString(std::string_view field) {
        std::string text = String(field);
        if (text.empty()) Fail(field, "is empty");
        return text;
    }
    bool Bool(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_boolean()) Fail(field, "expected true or false, got " + TypeName(value));
        return value.get<bool>();
    }
    // Goes through double, so a whole number written as 3.0 is taken as 3 while 2.5 is refused.
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined.
    int Int(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_number()) Fail(field, "expected a whole number, got " + TypeName(value));
        const double number = value.get<double>();
        if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max()) {
            Fail(field, "expected a whole number, got " + value.dump());
        }
        return static_cast<int>(number);
    }
    float Float(std::string_view field) { return FloatAt(Get(field), field); }
    template <int N>
    glm::vec<N, float> Vector(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_array() || value.size() != N) {
            Fail(field, "expected an array of " + std::to_string(N) + " numbers, got " + TypeName(value));
        }
        glm::vec<N, float> vector{};
        // The size was checked above, so each index exists. A bad element is reported under the
        // field's name, without its index.
        for (int i = 0; i < N; ++i) vector[i] = FloatAt(value[static_cast<std::size_t>(i)], field);
        return vector;
    }
    std::vector<std::string> Strings(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_array()) Fail(field, "expected an array of strings, got " + TypeName(value));
        std::vector<std::string> strings;
        for (const json& item : value) {
            if (!item.is_string()) Fail(field, "expected an array of strings, holding " + TypeName(item));
            strings.push_back(item.get<std::string>());
        }
        return strings;
    }
    // The child has its own list of read keys. Reading it here marks only the field itself as
    // read, so the caller must call RefuseLeftovers on the child as well.
    ObjectReader Object(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_object()) Fail(field, "expected an object, got " + TypeName(value));
        return ObjectReader(value, _where, _prefix + std::string(field) + ".");
    }
    // The objects of an array field, each read by a reader whose errors name it as `field[i]`.
    std::vector<ObjectReader> Objects(std::string_view field) {
        const json& value = Get(field);
        if (!value.is_array()) Fail(field, "expected an array of objects, got " + TypeName(value));
        std::vector<ObjectReader> objects;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // For the second element of a field "actions" this gives "actions[1]", and a fault in
            // its "path" is then reported as "actions[1].path".
            const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
            if (!value[i].is_object()) Fail(element, "expected an object, got " + TypeName(value[i]));
            objects.emplace_back(value[i], _where, _prefix + element + ".");
        }
        return objects;
    }
    // Gives the position of the name in `names`, matched exactly and with case.
    int Choice(std::string_view field, std::span<const std::string_view> names) {
        const std::string name = String(field);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return static_cast<int>(i);
        }
        std::string expected;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Joins the names as a sentence would: two names give "A" or "B", three give "A", "B"
            // or "C". The last name takes the " or " because i + 1 equals the size there.
            expected += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + Quoted(names[i]);
        }
        Fail(field, "expected " + expected + ", got " + Quoted(name));
    }

    // Everything the object holds must have been read.
    void RefuseLeftovers(std::string_view except = {}) const {
        // `except` lets through a key that another reader over the same object has already
        // handled, as ReadNode does with "kind".
        for (auto field = _object.begin(); field != _object.end(); ++field) {
            const bool read = std::find(_read.begin(), _read.end(), &field.key()) != _read.end();
            if (!read && field.key() != except) Fail(field.key(), "unknown field");
        }
    }

private:
    float FloatAt(const json& value, std::string_view field) const {
        if (!value.is_number()) Fail(field, "expected a number, got " + TypeName(value));
        const double number = value.get<double>();
        // Checked as a double before narrowing, so 1e39 is refused instead of overflowing the
        // float. The test is negated so that a NaN, for which every comparison is false, would
        // fail too.
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail(field, "is too large for a float");
        return static_cast<float>(number);
    }

    const json& _object;
    std::string _where;
    std::string _prefix;
    // The keys of the fields read, as the document holds them.
    std::vector<const std::string*> _read;
};

std::string QuotedList(std::span<const std::string_view> names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "" : ", ") + Quoted(names[i]);
    return list;
}

// The action's kind decides which other fields are read. Only SendMessage reads "path", so a
// "path" on any other action is left unread and refused as unknown at the end.
Core::CallbackAction ReadCallbackAction(ObjectReader& reader) {
    const std::string name = reader.String("action");
    const std::optional<Core::CallbackActionKind> kind = Core::CallbackActionFromName(name);
    if (!kind) {
        reader.Fail("action", "no callback action is named " + Quoted(name) + "; the actions are " +
                                  QuotedList(Core::CallbackActionNames));
    }
    Core::CallbackAction action;
    action.kind = *kind;
    if (action.kind == Core::CallbackActionKind::SendMessage) action.path = reader.NonEmptyString("path");
    const std::string_view argument = Core::ArgumentField(action.kind);
    // The argument's field name depends on the kind. A Log action may hold an empty text; for the
    // others an empty argument is refused.
    action.argument = action.kind == Core::CallbackActionKind::Log ? reader.String(argument)
                                                                   : reader.NonEmptyString(argument);
    // Presets belong to the engine, so a wrong one can be refused here, without the names asset
    // that the other callback names are checked against.
    if (action.kind == Core::CallbackActionKind::PlayHaptic &&
        !Engine::HapticPresetFromName(action.argument)) {
        reader.Fail(argument, "no haptic preset is named " + Quoted(action.argument) + "; the presets are " +
                                  QuotedList(Engine::HapticPresetNames));
    }
    reader.RefuseLeftovers();
    return action;
}

// Fills a node in place: the node's VisitFields passes each field's name with a reference to its
// member, and the matching overload here overwrites that member. A failure throws out of
// VisitFields, and the half-filled node is dropped with it.
class NodeReader final : public Core::NodeFieldVisitor {
public:
    explicit NodeReader(ObjectReader& fields) : _fields(fields) {}

    void Port(std::string_view field, Core::NodePort& port,
              const Core::NodePortAttribute& declared) override {
        ObjectReader reader = _fields.Object(field);
        port.portName = reader.String("portName");
        // The name is fixed by the node's kind, so the file can only repeat it; any other name is
        // refused.
        if (port.portName != declared.MainName) {
            reader.Fail("portName",
                        "this port is named " + Quoted(declared.MainName) + ", not " + Quoted(port.portName));
        }
        port.id = reader.NonEmptyString("id");
        static constexpr std::string_view Capacities[] = {"Multi", "Single"};
        // The position found is cast straight to the enum, so the names above must stand in the
        // order of the enumerators.
        port.capacity = static_cast<Core::NodePortCapacity>(reader.Choice("capacity", Capacities));
        port.connectedData = reader.Strings("connectedData");
        if (port.capacity == Core::NodePortCapacity::Single && port.connectedData.size() > 1) {
            reader.Fail("connectedData", "a Single port holds one link at most");
        }
        // The set holds views of the strings in connectedData, which must stay unchanged while it
        // is in use. A second insert of the same ID reports false, which marks the duplicate.
        std::unordered_set<std::string_view> linked;
        for (const std::string& link : port.connectedData) {
            if (!linked.insert(link).second) reader.Fail("connectedData", "links " + Quoted(link) + " twice");
        }
        reader.RefuseLeftovers();
    }
    void Target(std::string_view field, Core::NodeTargetBase& target, Core::CheckForNullAttribute) override {
        ObjectReader reader = _fields.Object(field);
        target.path = reader.String("path");
        const std::string component = reader.String("component");
        if (component != target.ComponentKind()) {
            reader.Fail("component", "this node animates a " + std::string(target.ComponentKind()) +
                                         ", not " + Quoted(component));
        }
        reader.RefuseLeftovers();
    }
    void Field(std::string_view field, std::string& value) override {
        // Only "id" must hold text, since links find nodes by it; other string fields may be
        // empty.
        value = field == "id" ? _fields.NonEmptyString(field) : _fields.String(field);
    }
    void Field(std::string_view field, std::vector<std::string>& value) override {
        value = _fields.Strings(field);
    }
    void Field(std::string_view field, std::vector<Core::CallbackAction>& value) override {
        // Elements are appended one by one, so whatever the node held before has to go first.
        value.clear();
        for (ObjectReader& reader : _fields.Objects(field)) value.push_back(ReadCallbackAction(reader));
    }
    void Field(std::string_view field, bool& value) override { value = _fields.Bool(field); }
    void Field(std::string_view field, int& value) override { value = _fields.Int(field); }
    void Field(std::string_view field, float& value) override { value = _fields.Float(field); }
    void Field(std::string_view field, glm::vec2& value) override { value = _fields.Vector<2>(field); }
    void Field(std::string_view field, glm::vec3& value) override { value = _fields.Vector<3>(field); }
    void Field(std::string_view field, glm::vec4& value) override { value = _fields.Vector<4>(field); }
    void Field(std::string_view field, Engine::Ease& value) override {
        const std::string name = _fields.String(field);
        const std::optional<Engine::Ease> ease = Engine::EaseFromName(name);
        if (!ease) _fields.Fail(field, "no ease is named " + Quoted(name));
        value = *ease;
    }
    void Choice(std::string_view field, int& value, std::span<const std::string_view> names) override {
        value = _fields.Choice(field, names);
    }

private:
    ObjectReader& _fields;
};

// Uses two readers over the same entry. The header reader names errors by place, such as nodes[3],
// and reads only "kind"; the second names them by the node's label and reads the rest.
std::unique_ptr<Core::BaseNode> ReadNode(const json& entry, const std::string& file, std::size_t index) {
    const std::string position = file + ": nodes[" + std::to_string(index) + "]";
    if (!entry.is_object()) throw GraphError(position + ": expected an object, got " + TypeName(entry));
    ObjectReader header(entry, position);
    const std::string kind = header.String("kind");
    std::unique_ptr<Core::BaseNode> node = CreateNode(kind);
    if (!node) header.Fail("kind", "no node kind is named " + Quoted(kind));
    // Errors name the node by its ID once it is known to be a string; before, by its place in the list.
    const auto id = entry.find("id");
    std::string where = position;
    if (id != entry.end() && id->is_string()) {
        // Set ahead of the other fields so that NodeLabel can use it. VisitFields reads the ID
        // again through NodeReader, which is where a missing, empty or wrongly typed one is
        // refused.
        node->id = id->get<std::string>();
        where = file + ": " + Core::NodeLabel(*node);
    }
    ObjectReader fields(entry, where);
    NodeReader reader(fields);
    node->VisitFields(reader);
    // "kind" was read by the header reader, so this one has no record of it and would refuse it as
    // unknown.
    fields.RefuseLeftovers("kind");
    return node;
}

} // namespace

// The top level is settled before any node is built: type, own fields, node count and leftovers. A
// document with too many nodes is thus refused without creating one.
Core::AnimationGraph ReadGraph(const json& document, const std::string& file,
                               std::vector<std::string>& problems) {
    if (!document.is_object()) throw GraphError(file + ": expected a JSON object, got " + TypeName(document));
    ObjectReader top(document, file);
    if (const std::string type = top.String("type"); type != GraphAssetType) {
        top.Fail("type", "expected " + Quoted(GraphAssetType) + ", got " + Quoted(type));
    }
    Core::AnimationGraph graph;
    graph.setAutoActiveOnPlay = top.Bool("setAutoActiveOnPlay");
    graph.currentSelectedID = top.String("currentSelectedID");
    const json& nodes = top.Get("nodes");
    if (!nodes.is_array()) top.Fail("nodes", "expected an array, got " + TypeName(nodes));
    if (nodes.size() > GraphNodeLimit) {
        top.Fail("nodes", "holds " + std::to_string(nodes.size()) + " nodes, more than the " +
                              std::to_string(GraphNodeLimit) + " a graph may hold");
    }
    top.RefuseLeftovers();
    for (std::size_t i = 0; i < nodes.size(); ++i) graph.nodes.push_back(ReadNode(nodes[i], file, i));
    // Needs every node in place, since a link may point to a node later in the list.
    CheckLinks(graph.nodes, file, problems);
    return graph;
}

std::optional<Core::LoadedGraph> LoadGraphFile(const std::filesystem::path& path) {
    json document;
    if (!Engine::ReadJsonFile(path, document)) return std::nullopt;
    // The path's text serves as the file name in every error and problem, and stays with the
    // loaded graph for later checks.
    Core::LoadedGraph loaded{path.string(), {}};
    std::vector<std::string> problems;
    try {
        loaded.graph = ReadGraph(document, loaded.file, problems);
    } catch (const GraphError& error) {
        Engine::Debug::LogError(error.what());
        return std::nullopt;
    }
    // Reached only when the graph was accepted. If CheckLinks notes dangling links and then throws
    // over a loop, only the error is logged and the notes are dropped.
    for (const std::string& problem : problems) Engine::Debug::LogWarning(problem);
    return loaded;
}

// Finds the file by asset name first, so an unknown name gets an error that tells which root was
// searched; from there on it behaves as LoadGraphFile does.
std::optional<Core::LoadedGraph> LoadGraphAsset(std::string_view name) {
    const std::optional<std::filesystem::path> path = Engine::Resources::PathOf(name);
    if (!path) {
        Engine::Debug::LogError("graph " + Quoted(name) + ": no file " + std::string(name) + ".json under " +
                                Engine::Resources::Root().string());
        return std::nullopt;
    }
    return LoadGraphFile(*path);
}

} // namespace Kinetra::Files
