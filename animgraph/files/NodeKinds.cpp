/*
 * Maps the name of each node kind to a function that makes such a node, in one compile-time table.
 * CreateNode searches the table and calls the factory it finds, while NodeKindNames hands out the
 * names alone. Those names are copied from the same table, so the two always agree. The table's
 * order is also the order in which NodeKindSchema lists the kinds.
 */
#include "animgraph/files/NodeKinds.h"

#include "animgraph/animations/ColorTweens.h"
#include "animgraph/animations/PunchTweens.h"
#include "animgraph/animations/SlideOutBoundsRectTransform.h"
#include "animgraph/animations/TransformTweens.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "animgraph/nodes/AutoPlayNode.h"
#include "animgraph/nodes/DebugNode.h"
#include "animgraph/nodes/DelayNode.h"
#include "animgraph/nodes/EventCallbackNode.h"
#include "animgraph/nodes/TriggerPlayEvent.h"

#include <algorithm>
#include <array>

namespace Kinetra::Files {
namespace {

using Factory = std::unique_ptr<Core::BaseNode> (*)();

// Gives every class the same plain function signature, so that its address fits a Factory. T needs
// a default constructor and must derive from BaseNode.
template <class T>
std::unique_ptr<Core::BaseNode> Make() {
    return std::make_unique<T>();
}

struct NodeKind {
    std::string_view name;
    Factory make;
};

// WriteGraph stores what a node's Kind() returns, so an entry's name has to equal the Kind() of
// the class it makes, or CreateNode would not find a written kind again.
constexpr std::array Kinds{
    NodeKind{"AnimationGroupNode", &Make<Nodes::AnimationGroupNode>},
    NodeKind{"AutoPlayNode", &Make<Nodes::AutoPlayNode>},
    NodeKind{"DelayNode", &Make<Nodes::DelayNode>},
    NodeKind{"TriggerPlayEvent", &Make<Nodes::TriggerPlayEvent>},
    NodeKind{"EventCallbackNode", &Make<Nodes::EventCallbackNode>},
    NodeKind{"DebugNode", &Make<Nodes::DebugNode>},
    NodeKind{"CanvasGroupFadeTween", &Make<Animations::CanvasGroupFadeTween>},
    NodeKind{"GraphicColorTween", &Make<Animations::GraphicColorTween>},
    NodeKind{"MoveTween", &Make<Animations::MoveTween>},
    NodeKind{"PunchPositionTween", &Make<Animations::PunchPositionTween>},
    NodeKind{"PunchRotationTween", &Make<Animations::PunchRotationTween>},
    NodeKind{"PunchScaleTween", &Make<Animations::PunchScaleTween>},
    NodeKind{"RectMoveTween", &Make<Animations::RectMoveTween>},
    NodeKind{"RotateTween", &Make<Animations::RotateTween>},
    NodeKind{"ScaleTween", &Make<Animations::ScaleTween>},
    NodeKind{"SlideOutBoundsRectTransform", &Make<Animations::SlideOutBoundsRectTransform>},
    NodeKind{"SpriteRendererColorTween", &Make<Animations::SpriteRendererColorTween>},
};

constexpr auto Names = [] {
    std::array<std::string_view, Kinds.size()> names{};
    for (std::size_t i = 0; i < Kinds.size(); ++i) names[i] = Kinds[i].name;
    return names;
}();

} // namespace

std::unique_ptr<Core::BaseNode> CreateNode(std::string_view kind) {
    // The match is exact, including case, and the first entry with the name wins.
    const auto found =
        std::find_if(Kinds.begin(), Kinds.end(), [&](const NodeKind& entry) { return entry.name == kind; });
    return found == Kinds.end() ? nullptr : found->make();
}

// The span views a constant with static storage, so callers may keep it for the life of the
// program.
std::span<const std::string_view> NodeKindNames() { return Names; }

} // namespace Kinetra::Files
