#pragma once
// The checks a graph's links get once every node is read: IDs unique (else GraphError), links to IDs no
// node has (reported as problems, since playing simply passes them by), and no loop of main-output
// links reachable from a group's "Enter" output (else GraphError listing the loop).

#include "animgraph/KinetraFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Kinetra::Files {

void CheckLinks(const std::vector<std::unique_ptr<Core::BaseNode>>& nodes, const std::string& file,
                std::vector<std::string>& problems);

} // namespace Kinetra::Files
