#include "animgraph/files/GraphLinks.h"

#include "animgraph/core/BaseNode.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/files/NodeKinds.h"

#include <gtest/gtest.h>

namespace {

using namespace Kinetra;

// A clip whose "Enter" starts a chain of `length` fades, each completing into the next; far longer
// than a file may hold, so that the check itself is what is measured against the call stack.
std::vector<std::unique_ptr<Core::BaseNode>> Chain(std::size_t length) {
    std::vector<std::unique_ptr<Core::BaseNode>> nodes;
    nodes.push_back(Files::CreateNode("AnimationGroupNode"));
    nodes.back()->id = "clip";
    for (std::size_t i = 0; i < length; ++i) {
        nodes.push_back(Files::CreateNode("CanvasGroupFadeTween"));
        nodes.back()->id = "n" + std::to_string(i);
        nodes[i]->GetMainOutput()->TryAddConnection(nodes.back()->ID());
    }
    return nodes;
}

constexpr std::size_t LongChain = 200000;

TEST(GraphLinksTest, ALongChainIsCheckedWithoutRunningOutOfStack) {
    const auto nodes = Chain(LongChain);
    std::vector<std::string> problems;
    EXPECT_NO_THROW(Files::CheckLinks(nodes, "long.json", problems));
    EXPECT_TRUE(problems.empty());
}

TEST(GraphLinksTest, ALoopThroughALongChainIsNamedByItsFirstNodesAndItsLength) {
    auto nodes = Chain(LongChain);
    nodes.back()->GetMainOutput()->TryAddConnection("n0");
    std::vector<std::string> problems;
    try {
        Files::CheckLinks(nodes, "loop.json", problems);
        FAIL() << "the loop is not refused";
    } catch (const Files::GraphError& error) {
        std::string expected =
            "loop.json: node \"clip\" (Animation Clip): its \"Enter\" output reaches a loop "
            "of main-output links: ";
        for (int i = 0; i < 8; ++i) expected += "node \"n" + std::to_string(i) + "\" (Canvas Group Fade) -> ";
        expected +=
            "... " + std::to_string(LongChain - 8) + " more nodes ... -> node \"n0\" (Canvas Group Fade)";
        EXPECT_EQ(error.what(), expected);
    }
}

TEST(GraphLinksTest, ManyPathsIntoOneChainAreWalkedOnce) {
    // Every node links to the two after it: a walk that forgot finished nodes would take 2^n steps.
    auto nodes = Chain(LongChain);
    for (std::size_t i = 0; i + 2 < nodes.size(); ++i)
        nodes[i]->GetMainOutput()->TryAddConnection(nodes[i + 2]->ID());
    std::vector<std::string> problems;
    EXPECT_NO_THROW(Files::CheckLinks(nodes, "ladder.json", problems));
}

} // namespace
