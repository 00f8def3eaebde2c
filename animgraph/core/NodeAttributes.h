#pragma once
// What node kinds declare about their fields, for editors and for the graph file check. Neither has any
// effect at run time.

#include "animgraph/core/NodePort.h"

#include <string_view>

namespace Kinetra::Core {

// Declares a port: the name it carries and how many links it may hold.
struct NodePortAttribute {
    enum class NameType : int {
        NormalName = 0,
        GetMethod = 1,
    };

    constexpr NodePortAttribute(std::string_view mainName, NameType nameType, NodePortCapacity capacity)
        : MainName(mainName), Type(nameType), Capacity(capacity) {}

    std::string_view MainName;
    NameType Type;
    NodePortCapacity Capacity;
};

// Marks a reference that must be assigned; a graph file must name it.
struct CheckForNullAttribute {};

} // namespace Kinetra::Core
