#pragma once
// Graph files: the persisted form of a player's graph, a JSON asset under assets/graphs/.
//
//     {
//       "type": "AnimationGraph",
//       "currentSelectedID": "",
//       "setAutoActiveOnPlay": true,
//       "nodes": [
//         {"kind": "AnimationGroupNode", "id": "5f0c...", "nodeName": "Enter", "nodePosition": [0.0, 0.0],
//          "eventName": "Enter", "timeIndependent": true,
//          "enterPort": {"portName": "Enter", "id": "9a1e...", "capacity": "Multi", "connectedData":
//          ["c3d4..."]}, "completePort": {...}, "input": {...}},
//         {"kind": "CanvasGroupFadeTween", "id": "c3d4...", ...,
//          "target": {"path": "Panel", "component": "CanvasGroup"}, "duration": 0.3, "ease": "OutQuad", ...}
//       ]
//     }
//
// Each node names its concrete kind (the class name) and holds every persisted field of that kind
// (see each kind's VisitFields): ports with their name, ID, capacity ("Multi" or "Single") and linked
// node IDs in order; eases and loop types by their names ("InOutSine", "Yoyo"); colours and vectors as
// arrays of numbers. A tween's target is the path of an object from the player's object ("" for the
// player's own, "Panel/Coins" for a grandchild) and the component kind the node needs.
//
// Reading then writing a graph gives the same text, so an editor can work on these files.
//
// A graph is refused (GraphError, naming the file and the node) for: malformed JSON, an unknown node
// kind, a missing, unknown or wrongly typed field, an empty or duplicate ID, a port not named as its
// kind declares, a port linking one node twice or a Single port holding more than one link, a target
// of the wrong component kind, more than GraphNodeLimit nodes, and a loop of main-output links
// reachable from a group's "Enter" output (the error lists the loop, a long one by its first nodes).
// Loading a file refuses as well a path that is no regular file or a file longer than
// Engine::JsonFileSizeLimit.
// Links to IDs no node has are played past at run time; reading reports them as problems.

#include "animgraph/core/AnimationGraph.h"
#include "animgraph/core/BaseNode.h"
#include "engine/assets/AssetError.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kinetra::Files {

class GraphError : public Engine::AssetError {
public:
    using Engine::AssetError::AssetError;
};

inline constexpr std::string_view GraphAssetType = "AnimationGraph";
// A page's graph holds a handful of nodes; far more is a damaged or hostile file, whose play would
// also nest one call per node of a chain.
inline constexpr std::size_t GraphNodeLimit = 2000;

// `file` is the name errors give the document. Throws GraphError; faults that do not refuse the graph
// are appended to `problems`.
Core::AnimationGraph ReadGraph(const nlohmann::json& document, const std::string& file,
                               std::vector<std::string>& problems);
nlohmann::ordered_json WriteGraph(bool setAutoActiveOnPlay, const std::string& currentSelectedID,
                                  const std::vector<std::unique_ptr<Core::BaseNode>>& nodes);
nlohmann::ordered_json WriteGraph(const Core::AnimationGraph& graph);
// The text graph files are kept in.
std::string GraphText(const nlohmann::ordered_json& document);

// Reads a graph file, logging each error and problem on a line of its own that names the file (errors
// as errors, problems as warnings); none when the graph is refused.
std::optional<Core::LoadedGraph> LoadGraphFile(const std::filesystem::path& path);
// The graph asset of that name (assets/graphs/<name>.json), as LoadGraphFile reads it; the reader a
// program installs for its players (AnimationPlayer::SetGraphAssetReader).
std::optional<Core::LoadedGraph> LoadGraphAsset(std::string_view name);

} // namespace Kinetra::Files
