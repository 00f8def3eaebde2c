#pragma once
// Forward declarations of the node-graph tool's types, for headers that name a type only by pointer or
// reference. Include this rather than declaring its types by hand; include the type's own header where
// its size or members are needed.

namespace Kinetra::Core {
class AnimationPlayer;
class BaseNode;
class GroupNode;
class NodeFieldVisitor;
class NodeTargetBase;
class TweenData;
struct AnimationGraph;
struct LoadedGraph;
} // namespace Kinetra::Core

namespace Kinetra::Nodes {
class AnimationGroupNode;
} // namespace Kinetra::Nodes
