/*
 * Checks that the sounds, menus and message receivers named by a graph's callback nodes exist in a
 * JSON list of known names. The list is read into sorted sets by ReadCallbackNames, either from a
 * given path or from the asset found through Resources, and WriteCallbackNames produces the same
 * layout again. CheckCallbackNames then looks up each action and returns one line of text per
 * problem, leaving it to the caller to report them.
 */
#include "animgraph/files/CallbackNames.h"

#include "animgraph/core/AnimationGraph.h"
#include "animgraph/core/BaseNode.h"
#include "animgraph/nodes/EventCallbackNode.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

namespace Kinetra::Files {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::set<std::string, std::less<>> NameSet(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

// What the names lack for the action, or "" when they hold all it needs.
std::string Missing(const Core::CallbackAction& action, const CallbackNames& names, std::string_view& field) {
    using Core::CallbackActionKind;
    // Set ahead of the switch so that a failed lookup blames the argument's own field; only an
    // unknown message path changes it.
    field = Core::ArgumentField(action.kind);
    switch (action.kind) {
    case CallbackActionKind::PlaySound:
        return names.sounds.contains(action.argument) ? "" : "no sound is named " + Quoted(action.argument);
    case CallbackActionKind::OpenMenu:
    case CallbackActionKind::CloseMenu:
        return names.menus.contains(action.argument) ? "" : "no menu is named " + Quoted(action.argument);
    case CallbackActionKind::SendMessage: {
        const auto object = names.objects.find(action.path);
        if (object == names.objects.end()) {
            // The object is looked up before its message, since without it there is no message
            // list to search; the blame moves from "message" to "path".
            field = "path";
            return "no object that takes messages has the path " + Quoted(action.path);
        }
        return object->second.contains(action.argument)
                   ? ""
                   : Quoted(action.path) + " takes no message " + Quoted(action.argument);
    }
    // The names hold no list for these kinds, so their arguments pass unchecked.
    case CallbackActionKind::PlayHaptic:
    case CallbackActionKind::Log:
        return "";
    }
    return "";
}

} // namespace

CallbackNames ReadCallbackNames(const nlohmann::json& document, const std::string& file) {
    const Engine::AssetReader reader(document, file);
    // A missing "type" reads as empty and is refused like a wrong one, so another JSON file is not
    // taken for a list of names.
    if (const std::string type = reader.String("type", ""); type != CallbackNamesAsset) {
        reader.Fail("type", "expected " + Quoted(CallbackNamesAsset) + ", got " + Quoted(type));
    }
    CallbackNames names;
    names.sounds = NameSet(reader.StringList("sounds", {}));
    names.menus = NameSet(reader.StringList("menus", {}));
    const Engine::AssetReader objects = reader.Object("objects");
    // The keys of "objects" are themselves the object paths, each holding the list of messages
    // taken there. An object with an empty list is still known, so a message to it is reported as
    // not taken rather than as a bad path.
    for (const std::string& path : objects.Keys())
        names.objects[path] = NameSet(objects.StringList(path, {}));
    // Comes last, once the known keys have been asked for.
    reader.WarnUnknownKeys();
    return names;
}

nlohmann::ordered_json WriteCallbackNames(const CallbackNames& names) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::object();
    for (const auto& [path, messages] : names.objects) objects[path] = messages;
    // The sets are sorted and the ordered object keeps its keys in this order, so equal names give
    // equal output whatever order they were gathered in.
    return {{"type", std::string(CallbackNamesAsset)},
            {"sounds", names.sounds},
            {"menus", names.menus},
            {"objects", std::move(objects)}};
}

std::optional<CallbackNames> LoadCallbackNames(const std::filesystem::path& path) {
    nlohmann::json document;
    if (!Engine::ReadJsonFile(path, document)) return std::nullopt;
    try {
        // The path goes along as the file name for the reader's errors. An AssetError is logged
        // below and becomes nullopt, so callers see one kind of failure for both unreadable and
        // malformed files.
        return ReadCallbackNames(document, path.string());
    } catch (const Engine::AssetError& error) {
        Engine::Debug::LogError(error.what());
        return std::nullopt;
    }
}

std::optional<CallbackNames> LoadCallbackNamesAsset() {
    // The asset type doubles as the file's name, without its extension.
    const std::optional<std::filesystem::path> path = Engine::Resources::PathOf(CallbackNamesAsset);
    if (!path) {
        Engine::Debug::LogError("no file " + std::string(CallbackNamesAsset) + ".json under " +
                                Engine::Resources::Root().string() + "; graph callbacks cannot be checked");
        return std::nullopt;
    }
    return LoadCallbackNames(*path);
}

std::vector<std::string> CheckCallbackNames(const Core::AnimationGraph& graph, const std::string& file,
                                            const CallbackNames& names) {
    std::vector<std::string> problems;
    for (const auto& node : graph.nodes) {
        // Nodes of other kinds give null here and are passed over.
        const auto* callback = dynamic_cast<const Nodes::EventCallbackNode*>(node.get());
        if (!callback) continue;
        const std::vector<Core::CallbackAction> actions = callback->onEnterEvent.Actions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            std::string_view field;
            const std::string missing = Missing(actions[i], names, field);
            if (missing.empty()) continue;
            // The index counts actions from 0: an unknown sound in the second action of node "a1"
            // titled Callback in win.json gives: win.json: node "a1" (Callback): field
            // "onEnterEvent[1].sound": no sound is named "Coins".
            problems.push_back(file + ": " + Core::NodeLabel(*node) + ": field \"onEnterEvent[" +
                               std::to_string(i) + "]." + std::string(field) + "\": " + missing);
        }
    }
    return problems;
}

} // namespace Kinetra::Files
