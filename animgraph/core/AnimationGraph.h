#pragma once
// AnimationGraph: a player's graph as a whole, apart from any player: its nodes and its two settings.
// LoadedGraph adds the file it came from, which errors about it name.

#include "animgraph/core/BaseNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Kinetra::Core {

struct AnimationGraph {
    bool setAutoActiveOnPlay = true;
    std::string currentSelectedID;
    std::vector<std::unique_ptr<BaseNode>> nodes;
};

struct LoadedGraph {
    std::string file;
    AnimationGraph graph;
};

} // namespace Kinetra::Core
