#pragma once
// Every node kind a graph file may name, by its class name.

#include "animgraph/KinetraFwd.h"

#include <memory>
#include <span>
#include <string_view>

namespace Kinetra::Files {

// A new node of the kind with default fields, or null for a name no kind has.
std::unique_ptr<Core::BaseNode> CreateNode(std::string_view kind);
std::span<const std::string_view> NodeKindNames();

} // namespace Kinetra::Files
