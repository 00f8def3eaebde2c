#pragma once
// The allowed include edges of a source tree: its layers, the layers each may include, and for a layer
// that names its folders, the folders each may include inside it. A folder always may include itself,
// its own subfolders and the files at its layer's root (the layer's forward declarations); a layer
// inside another (engine/backend in engine) is a layer of its own.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Fendra::Tools {

struct FolderRule {
    // Full paths from the root, as "engine/core".
    std::set<std::string> mayInclude;
    bool mayIncludeEveryFolder = false;
};

struct Layer {
    std::string path;
    std::set<std::string> mayInclude;
    // By full path; empty when the layer is one folder as far as the table is concerned.
    std::map<std::string, FolderRule> folders;
};

// An include seen at the level the table rules it: between two layers, or between two folders of one.
struct Edge {
    std::string from;
    std::string to;
    bool betweenLayers = false;
};

class EdgeTable {
public:
    explicit EdgeTable(std::map<std::string, Layer> layers);

    const std::map<std::string, Layer>& Layers() const { return _layers; }
    // The innermost layer holding a folder (a path from the root); null when none does.
    const Layer* LayerOf(std::string_view folder) const;
    // The edge a file in `fromFolder` makes by including a file in `toFolder`; both lie in a layer.
    Edge EdgeBetween(std::string_view fromFolder, std::string_view toFolder) const;
    bool Allows(const Edge& edge) const;

private:
    // The table's folder that holds `folder`. A folder the table does not name stands for itself, so
    // that a new folder has to be given its line before it may include anything.
    std::string UnitOf(const Layer& layer, std::string_view folder) const;

    std::map<std::string, Layer> _layers;
};

// Whether `path` is `folder` or lies below it.
bool IsWithin(std::string_view path, std::string_view folder);

} // namespace Fendra::Tools
