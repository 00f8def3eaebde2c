#pragma once
// A graph as Graphviz DOT, for authors to look at (`dot -Tpng`): one box per node with its title and
// extra text, one arrow per link of an output port, labelled with the port's name.

#include "animgraph/files/GraphFile.h"

#include <string>

namespace Kinetra::Files {

std::string GraphToDot(const Core::AnimationGraph& graph, const std::string& name);

} // namespace Kinetra::Files
