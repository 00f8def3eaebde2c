/*
 * Checks the rules by which a port takes and gives up links, and how nodes and ports get their
 * IDs. Links are plain ID strings, so the port tests need no nodes at all.
 */
#include "animgraph/core/NodePort.h"

#include "animgraph/nodes/DebugNode.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

using Kinetra::Core::NodePortCapacity;
using Kinetra::Core::NodePortOutput;

TEST(NodePortTest, SinglePortReplacesItsLinkAndRefusesTheOneItHolds) {
    NodePortOutput port("Enter", NodePortCapacity::Single);
    EXPECT_TRUE(port.TryAddConnection("A"));
    // A full Single port doesn't refuse a different link: "B" takes the place of "A". Only the
    // link it already holds is turned down.
    EXPECT_TRUE(port.TryAddConnection("B"));
    EXPECT_EQ(port.ConnectionData(), std::vector<std::string>{"B"});
    EXPECT_FALSE(port.TryAddConnection("B"));
    EXPECT_EQ(port.ConnectionData(), std::vector<std::string>{"B"});
}

TEST(NodePortTest, MultiPortKeepsLinksInOrderWithoutDuplicates) {
    NodePortOutput port("Enter");
    EXPECT_TRUE(port.TryAddConnection("A"));
    EXPECT_TRUE(port.TryAddConnection("B"));
    // The refused duplicate also leaves the order alone, so "A" stays first.
    EXPECT_FALSE(port.TryAddConnection("A"));
    EXPECT_EQ(port.ConnectionData(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(port.TryRemoveConnection("A"));
    EXPECT_FALSE(port.TryRemoveConnection("A"));
    EXPECT_EQ(port.ConnectionData(), std::vector<std::string>{"B"});
}

TEST(NodePortTest, UnknownCapacityRefusesEveryLink) {
    // A value outside the named capacities must be refused, not treated like one of them.
    NodePortOutput port("Enter", static_cast<NodePortCapacity>(7));
    EXPECT_FALSE(port.TryAddConnection("A"));
    EXPECT_TRUE(port.ConnectionData().empty());
}

TEST(NodeIdTest, NewNodesAndPortsGetDistinctGuidsAndPersistedIdsAreKept) {
    // The fixed 4 and the [89ab] mark a random (version 4) GUID. The 36 characters are 32
    // lower-case hex digits and 4 hyphens.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Kinetra::Nodes::DebugNode first;
    Kinetra::Nodes::DebugNode second;
    EXPECT_EQ(first.ID().size(), 36u);
    EXPECT_TRUE(std::regex_match(first.ID(), guid)) << first.ID();
    EXPECT_TRUE(std::regex_match(first.enterPort.id, guid)) << first.enterPort.id;
    EXPECT_NE(first.ID(), second.ID());

    // An ID that is already set is kept even if it isn't a GUID; replacing it would break links
    // that name it.
    first.id = "persisted";
    first.GenerateIdIfNotExisted();
    EXPECT_EQ(first.ID(), "persisted");
}

} // namespace
