#pragma once
// The graph check: a graph file read as the game reads it, and its callback actions held against the
// names the program answers (CallbackNames). The graph check tool and the game's graph loader use it
// alike, so a graph the check passes is one the game plays without a word.

#include "animgraph/core/AnimationGraph.h"
#include "animgraph/files/CallbackNames.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Kinetra::Files {

// Reads the graph file (LoadGraphFile) and warns once of each callback action naming what `names` lacks.
// The graph is given even so, since the player warns again of such an action when it runs.
std::optional<Core::LoadedGraph> LoadCheckedGraphFile(const std::filesystem::path& path,
                                                      const CallbackNames& names);
// The graph asset of that name, checked against the names asset under the same root; the reader the game
// installs for its players.
std::optional<Core::LoadedGraph> LoadCheckedGraphAsset(std::string_view name);

} // namespace Kinetra::Files
