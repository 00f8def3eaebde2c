// Where a node stands on an editor's canvas (its "nodePosition") is the editor's business: a graph reads
// with its nodes anywhere, keeps the places through a file, and plays the same wherever they stand.

#include "animgraph/files/GraphFile.h"
#include "animgraph/files/NodeKinds.h"
#include "tests/animgraph/GraphFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Kinetra;
using nlohmann::json;

// "Enter" fades the panel in over a second, then scales it.
json FadeThenScale() {
    Core::AnimationGraph graph;
    auto clip = Files::CreateNode("AnimationGroupNode");
    auto fade = Files::CreateNode("CanvasGroupFadeTween");
    auto scale = Files::CreateNode("ScaleTween");
    // The links are made while `clip`, `fade` and `scale` still hold their nodes; after the moves
    // below, these variables must no longer be used.
    clip->GetMainOutput()->TryAddConnection(fade->ID());
    fade->GetMainOutput()->TryAddConnection(scale->ID());
    graph.nodes.push_back(std::move(clip));
    graph.nodes.push_back(std::move(fade));
    graph.nodes.push_back(std::move(scale));
    // The graph passes through its written text, so the document has the very shape the writer
    // gives it. The test relies on this when it compares the whole document with one written
    // again.
    json document = json::parse(Files::GraphText(Files::WriteGraph(graph)));
    // The indexes follow the order of the `push_back` calls: 0 is the clip, 1 the fade and 2 the
    // scale.
    document["nodes"][0]["eventName"] = "Enter";
    document["nodes"][1]["target"]["path"] = "Panel";
    document["nodes"][1]["from"] = 0.0;
    document["nodes"][1]["to"] = 1.0;
    document["nodes"][1]["duration"] = 1.0;
    document["nodes"][1]["ease"] = "Linear";
    return document;
}

// `places[i]` belongs to the node at index i of the document, and `name` becomes part of the
// test's name.
struct Positions {
    const char* name;
    std::vector<std::array<double, 2>> places;
};

class NodePositionTest : public Fendra::Testing::GraphFixture,
                         public ::testing::WithParamInterface<Positions> {
protected:
    // The panel's alpha after each quarter-second frame of "Enter".
    std::vector<float> AlphasPlayed(const json& document) {
        Load([&] {
            std::vector<std::string> problems;
            Core::AnimationGraph graph = Files::ReadGraph(document, "graph.json", problems);
            for (auto& node : graph.nodes) player->nodes.push_back(std::move(node));
        });
        group->SetAlpha(0.0f);
        player->Play("Enter");
        std::vector<float> alphas;
        // Eight quarter-second frames make two seconds. The first four cover the one-second fade,
        // and the other four show that alpha then stays at 1.
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            alphas.push_back(group->Alpha());
        }
        return alphas;
    }
};

TEST_P(NodePositionTest, NodesReadBackInPlaceAndPlayTheSameWhereverTheyStand) {
    json document = FadeThenScale();
    // There must be no more places than nodes, because indexing a non-const json array past its
    // end makes it grow.
    for (std::size_t i = 0; i < GetParam().places.size(); ++i)
        document["nodes"][i]["nodePosition"] = GetParam().places[i];

    std::vector<std::string> problems;
    const std::string written =
        Files::GraphText(Files::WriteGraph(Files::ReadGraph(document, "graph.json", problems)));
    // Parsed documents are compared, so spacing and key order do not count. The places used are
    // exact in binary, so rounding cannot upset the comparison.
    EXPECT_EQ(json::parse(written), document);
    EXPECT_TRUE(problems.empty());

    EXPECT_EQ(AlphasPlayed(document), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
}

// GoogleTest takes only letters, digits and underscores in these names, and they must differ from
// one another.
INSTANTIATE_TEST_SUITE_P(
    Canvas, NodePositionTest,
    ::testing::Values(Positions{"AllAtTheOrigin", {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}},
                      Positions{"Scattered", {{-1250.5, 30000.25}, {1e6, -0.125}, {17.0, 17.0}}},
                      Positions{"InReverseOrder", {{600.0, 0.0}, {300.0, 0.0}, {0.0, 0.0}}}),
    [](const ::testing::TestParamInfo<Positions>& info) { return std::string(info.param.name); });

} // namespace
