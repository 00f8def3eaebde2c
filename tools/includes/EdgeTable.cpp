/*
 * Decides whether an include from one folder to another is allowed by a table of layers.
 * EdgeBetween reduces both folders to the level the table rules, two layers or two units of one
 * layer, and Allows looks that edge up. Both rely on LayerOf finding a layer, so a folder that may
 * lie in none has to be tried with LayerOf first.
 */
#include "tools/includes/EdgeTable.h"

#include <utility>

namespace Fendra::Tools {

bool IsWithin(std::string_view path, std::string_view folder) {
    if (!path.starts_with(folder)) return false;
    // The character after the prefix has to be a slash, so engine/core2 is not within engine/core.
    return path.size() == folder.size() || path[folder.size()] == '/';
}

EdgeTable::EdgeTable(std::map<std::string, Layer> layers) : _layers(std::move(layers)) {}

const Layer* EdgeTable::LayerOf(std::string_view folder) const {
    const Layer* innermost = nullptr;
    for (const auto& [path, layer] : _layers) {
        if (IsWithin(folder, path) && (!innermost || path.size() > innermost->path.size()))
            innermost = &layer;
    }
    return innermost;
}

std::string EdgeTable::UnitOf(const Layer& layer, std::string_view folder) const {
    if (layer.folders.empty()) return layer.path;
    std::string_view innermost;
    for (const auto& [path, rule] : layer.folders) {
        if (IsWithin(folder, path) && path.size() > innermost.size()) innermost = path;
    }
    if (!innermost.empty()) return std::string(innermost);
    if (folder.size() == layer.path.size()) return layer.path;
    const std::string_view below = folder.substr(layer.path.size() + 1);
    // Only the first part below the layer counts here: engine/audio/mixer in the layer engine
    // becomes engine/audio.
    return layer.path + "/" + std::string(below.substr(0, below.find('/')));
}

Edge EdgeTable::EdgeBetween(std::string_view fromFolder, std::string_view toFolder) const {
    const Layer& fromLayer = *LayerOf(fromFolder);
    const Layer& toLayer = *LayerOf(toFolder);
    if (&fromLayer != &toLayer) return {fromLayer.path, toLayer.path, true};
    return {UnitOf(fromLayer, fromFolder), UnitOf(fromLayer, toFolder), false};
}

bool EdgeTable::Allows(const Edge& edge) const {
    const Layer& from = *LayerOf(edge.from);
    if (edge.betweenLayers) return from.mayInclude.contains(edge.to);
    // The files at a layer's root are its forward declarations, which every folder of it may use.
    if (IsWithin(edge.to, edge.from) || edge.to == from.path) return true;
    const auto rule = from.folders.find(edge.from);
    // A folder without a line gets nothing beyond the allowances above.
    if (rule == from.folders.end()) return false;
    return rule->second.mayIncludeEveryFolder || rule->second.mayInclude.contains(edge.to);
}

} // namespace Fendra::Tools
