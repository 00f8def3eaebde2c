/*
 * Loads the table that assigns graphs to interface things and attaches the assigned graph to an
 * object. Reading fills three maps, GraphOf picks one by kind, and AttachNamedGraph turns a
 * non-empty answer into an animation player.
 */
#include "game/scenes/InterfaceGraphs.h"

#include "animgraph/core/AnimationPlayer.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

namespace Fendra::Scenes {
namespace {

InterfaceGraphs::Table ReadTable(const Engine::AssetReader& section) {
    InterfaceGraphs::Table table;
    for (const std::string& name : section.Keys()) table.emplace(name, section.String(name, ""));
    return table;
}

} // namespace

void InterfaceGraphs::Read(const Engine::AssetReader& reader) {
    _pages = ReadTable(reader.Object("pages"));
    _popups = ReadTable(reader.Object("popups"));
    _objects = ReadTable(reader.Object("objects"));
}

// A missing name and a name mapped to "" give the same empty result, so callers need only one test
// for no graph.
std::string InterfaceGraphs::GraphOf(GraphedThing kind, std::string_view name) const {
    const Table& table = kind == GraphedThing::Page    ? _pages
                         : kind == GraphedThing::Popup ? _popups
                                                       : _objects;
    const auto found = table.find(name);
    return found == table.end() ? std::string() : found->second;
}

// The player component is added only once a graph name is found, so an object without one stays
// unchanged. Each successful call adds another player, so call it once per object.
Kinetra::Core::AnimationPlayer* AttachNamedGraph(Engine::GameObject& object, GraphedThing kind,
                                                 std::string_view name) {
    const auto* graphs = Engine::Resources::Load<InterfaceGraphs>(InterfaceGraphs::AssetName);
    const std::string graph = graphs ? graphs->GraphOf(kind, name) : std::string();
    if (graph.empty()) return nullptr;
    auto& player = object.AddComponent<Kinetra::Core::AnimationPlayer>();
    player.graphAsset = graph;
    return &player;
}

} // namespace Fendra::Scenes
