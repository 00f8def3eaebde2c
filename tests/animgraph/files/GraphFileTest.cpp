/*
 * Checks that animation graphs survive the trip between JSON and nodes, and that bad files are
 * refused with an exact message. Small graphs are built in code, damaged or altered as JSON,
 * written to a temporary folder and loaded again, while a log sink captures what the loader
 * reports. Later tests hand loaded graphs to a player, run the command line checker on files, and
 * push graphs to the node limit. ReadGraph reports a fatal error by throwing, whereas
 * LoadGraphFile logs it and returns an empty optional.
 */
#include "animgraph/files/GraphFile.h"

#include "animgraph/animations/ColorTweens.h"
#include "animgraph/animations/PunchTweens.h"
#include "animgraph/animations/SlideOutBoundsRectTransform.h"
#include "animgraph/animations/TransformTweens.h"
#include "animgraph/files/GraphDot.h"
#include "animgraph/files/NodeKinds.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "animgraph/nodes/DelayNode.h"
#include "animgraph/nodes/EventCallbackNode.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "tests/animgraph/GraphFixture.h"
#include "tests/support/RunCommand.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using namespace Kinetra;
using nlohmann::json;

// Opened in binary so that line endings arrive untranslated; the round trip is compared byte for
// byte.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Parsed JSON becomes nodes, then JSON again, then the text form used for graph files. Complaints
// that do not stop the reading land in problems, and anything worse leaves as an exception.
std::string RoundTrip(const json& document, std::vector<std::string>& problems) {
    return Files::GraphText(Files::WriteGraph(Files::ReadGraph(document, "graph.json", problems)));
}

TEST(GraphFileTest, EveryGameGraphReadsBackToTheSameText) {
    int graphs = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Resources::DefaultRoot() / "graphs")) {
        SCOPED_TRACE(entry.path().string());
        const std::string text = ReadText(entry.path());
        std::vector<std::string> problems;
        // The files must already be in the writer's own layout, down to spacing and key order, so
        // a graph edited by hand into another layout fails here even if it means the same.
        EXPECT_EQ(RoundTrip(json::parse(text), problems), text);
        EXPECT_TRUE(problems.empty());
        ++graphs;
    }
    // Without this an empty folder would pass, because the loop would check nothing.
    EXPECT_GT(graphs, 0);
}

TEST(GraphFileTest, EveryKindKeepsEveryFieldThroughAFile) {
    Core::AnimationGraph graph;
    graph.setAutoActiveOnPlay = false;
    // Nodes are stored in the order of NodeKindNames, and the fixed indices below depend on it: 2
    // is the delay, 4 the event callback, 8 the move and 15 the slide. The static_casts are
    // unchecked, so a change in that order means changing the indices too.
    for (const std::string_view kind : Files::NodeKindNames()) graph.nodes.push_back(Files::CreateNode(kind));
    auto& slide = static_cast<Animations::SlideOutBoundsRectTransform&>(*graph.nodes[15]);
    // Values that differ from the defaults show that a field is really carried over; a lost
    // default would be filled in again unnoticed.
    slide.direction = {-1.0f, 0.25f};
    slide.target.path = "Panel/Coins";
    slide.ease = Engine::Ease::OutBounce;
    slide.loopType = Engine::LoopType::Incremental;
    slide.loopCount = -1;
    static_cast<Nodes::DelayNode&>(*graph.nodes[2]).duration = 0.2f;
    static_cast<Nodes::EventCallbackNode&>(*graph.nodes[4])
        .onEnterEvent.AddAction({Core::CallbackActionKind::SendMessage, "OnShown", "Interface/Menus"});
    static_cast<Animations::MoveTween&>(*graph.nodes[8]).transformType =
        Animations::MoveTween::TransformType::RectTransform;
    // A link is stored as the ID of the node it leads to, so the IDs must also come through the
    // file unchanged.
    graph.nodes[0]->GetMainOutput()->TryAddConnection(graph.nodes[6]->ID());
    graph.currentSelectedID = graph.nodes[3]->ID();

    const std::string written = Files::GraphText(Files::WriteGraph(graph));
    std::vector<std::string> problems;
    const Core::AnimationGraph read = Files::ReadGraph(json::parse(written), "graph.json", problems);
    // Equal text alone would not reveal a field that the writer leaves out both times, which is
    // why some fields are also compared directly below.
    EXPECT_EQ(Files::GraphText(Files::WriteGraph(read)), written);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(read.nodes.size(), graph.nodes.size());
    for (std::size_t i = 0; i < read.nodes.size(); ++i)
        EXPECT_EQ(read.nodes[i]->Kind(), graph.nodes[i]->Kind());
    const auto& readSlide = static_cast<const Animations::SlideOutBoundsRectTransform&>(*read.nodes[15]);
    EXPECT_EQ(readSlide.direction, glm::vec2(-1.0f, 0.25f));
    EXPECT_EQ(readSlide.ID(), slide.ID());
    EXPECT_EQ(readSlide.completePort.id, slide.completePort.id);
    EXPECT_EQ(static_cast<const Nodes::DelayNode&>(*read.nodes[2]).duration, 0.2f);
    // The nearest float to 0.2 is about 0.200000003, so printing it widened to a double would show
    // the extra digits. The line break in the search text rules out any digits after 0.2.
    EXPECT_NE(written.find("\"duration\": 0.2\n"), std::string::npos)
        << "floats are written as people write them";
    EXPECT_FALSE(read.setAutoActiveOnPlay);
}

// A clip whose "Enter" fades the panel in, and the fade's "Complete" scales it.
json SmallGraph() {
    Core::AnimationGraph graph;
    auto clip = Files::CreateNode("AnimationGroupNode");
    auto fade = Files::CreateNode("CanvasGroupFadeTween");
    auto scale = Files::CreateNode("ScaleTween");
    // Fixed IDs replace the ones the nodes were created with, so that error messages and links can
    // be written out in the tests. The positions matter as well: the tests reach the clip, the
    // fade and the scale as nodes 0, 1 and 2.
    clip->id = "clip";
    fade->id = "fade";
    scale->id = "scale";
    clip->GetMainOutput()->TryAddConnection("fade");
    fade->GetMainOutput()->TryAddConnection("scale");
    graph.nodes.push_back(std::move(clip));
    graph.nodes.push_back(std::move(fade));
    graph.nodes.push_back(std::move(scale));
    // Goes through the text form and back, so callers start from what a file would hold.
    return json::parse(Files::GraphText(Files::WriteGraph(graph)));
}

// One way to spoil the small graph. The first member also becomes the test's name, so it must stay
// unique after its spaces turn into underscores; the error starts at the file name, since the
// folder differs from run to run.
struct BadGraph {
    const char* what;
    std::function<void(json&)> damage;
    const char* error;
};

// Each case spoils a graph that is otherwise good, so a single error is expected. The value 1e40
// is a valid double but lies beyond the float maximum of about 3.4e38. In the last case scale
// links back to fade: the error starts from the clip, whose output leads into the loop, though the
// clip is not part of it.
const BadGraph BadGraphs[] = {
    {"not an object", [](json& g) { g = json::array(); }, "bad.json: expected a JSON object, got an array"},
    {"wrong type", [](json& g) { g["type"] = "Settings"; },
     "bad.json: field \"type\": expected \"AnimationGraph\", got \"Settings\""},
    {"unknown kind", [](json& g) { g["nodes"][1]["kind"] = "WobbleTween"; },
     "bad.json: nodes[1]: field \"kind\": no node kind is named \"WobbleTween\""},
    {"missing field", [](json& g) { g["nodes"][1].erase("duration"); },
     "bad.json: node \"fade\" (Canvas Group Fade): field \"duration\": missing"},
    {"wrongly typed field", [](json& g) { g["nodes"][1]["duration"] = "long"; },
     "bad.json: node \"fade\" (Canvas Group Fade): field \"duration\": expected a number, got a string"},
    {"float out of range", [](json& g) { g["nodes"][1]["delay"] = 1e40; },
     "bad.json: node \"fade\" (Canvas Group Fade): field \"delay\": is too large for a float"},
    {"fractional int", [](json& g) { g["nodes"][1]["loopCount"] = 1.5; },
     "bad.json: node \"fade\" (Canvas Group Fade): field \"loopCount\": expected a whole number, got 1.5"},
    {"unknown field", [](json& g) { g["nodes"][2]["speed"] = 2; },
     "bad.json: node \"scale\" (Scale): field \"speed\": unknown field"},
    {"unknown ease", [](json& g) { g["nodes"][2]["ease"] = "Wobbly"; },
     "bad.json: node \"scale\" (Scale): field \"ease\": no ease is named \"Wobbly\""},
    {"unknown loop type", [](json& g) { g["nodes"][2]["loopType"] = "PingPong"; },
     "bad.json: node \"scale\" (Scale): field \"loopType\": expected \"Restart\", \"Yoyo\" or "
     "\"Incremental\", got "
     "\"PingPong\""},
    {"empty ID", [](json& g) { g["nodes"][2]["id"] = ""; },
     "bad.json: node \"\" (Scale): field \"id\": is empty"},
    {"duplicate ID", [](json& g) { g["nodes"][2]["id"] = "fade"; },
     "bad.json: node \"fade\" (Scale): its ID is already used by node \"fade\" (Canvas Group Fade)"},
    {"renamed port", [](json& g) { g["nodes"][0]["enterPort"]["portName"] = "Go"; },
     "bad.json: node \"clip\" (Animation Clip): field \"enterPort.portName\": this port is named \"Enter\", "
     "not "
     "\"Go\""},
    {"crowded single port",
     [](json& g) {
         // The port already links to "fade", so marking it Single and adding "scale" makes two
         // links where one is allowed.
         auto& port = g["nodes"][0]["enterPort"];
         port["capacity"] = "Single";
         port["connectedData"].push_back("scale");
     },
     "bad.json: node \"clip\" (Animation Clip): field \"enterPort.connectedData\": a Single port holds one "
     "link at "
     "most"},
    {"wrong component", [](json& g) { g["nodes"][1]["target"]["component"] = "Graphic"; },
     "bad.json: node \"fade\" (Canvas Group Fade): field \"target.component\": this node animates a "
     "CanvasGroup, "
     "not \"Graphic\""},
    {"missing target", [](json& g) { g["nodes"][1].erase("target"); },
     "bad.json: node \"fade\" (Canvas Group Fade): field \"target\": missing"},
    {"too many nodes",
     [](json& g) {
         // Copies are added until there are 2001 nodes, one past the limit. They all share the ID
         // "scale", yet the expected error is about the count, so the count has to be checked
         // before duplicate IDs.
         const json node = g["nodes"][2];
         while (g["nodes"].size() <= Files::GraphNodeLimit) g["nodes"].push_back(node);
     },
     "bad.json: field \"nodes\": holds 2001 nodes, more than the 2000 a graph may hold"},
    {"loop of main outputs",
     [](json& g) { g["nodes"][2]["completePort"]["connectedData"].push_back("fade"); },
     "bad.json: node \"clip\" (Animation Clip): its \"Enter\" output reaches a loop of main-output links: "
     "node "
     "\"fade\" (Canvas Group Fade) -> node \"scale\" (Scale) -> node \"fade\" (Canvas Group Fade)"},
};

class GraphFileErrorsTest : public testing::TestWithParam<BadGraph> {
protected:
    // Folder and sink are built anew for each case, so neither files nor log lines carry over.
    Fendra::Testing::TempFolder folder;
    Engine::CaptureLogSink log;
};

TEST_P(GraphFileErrorsTest, IsRefusedWithOneErrorNamingTheFileAndTheNode) {
    json graph = SmallGraph();
    GetParam().damage(graph);
    const auto file = folder.Write("bad.json", graph.dump());
    EXPECT_FALSE(Files::LoadGraphFile(file));
    // An assertion that ends the test, because the next line reads the first log entry.
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // The error must also be the first line logged, so a warning ahead of it would fail the case.
    EXPECT_EQ(log.Lines()[0].text, file.parent_path().string() + "/" + GetParam().error);
}

// GoogleTest allows only letters, digits and underscores in these names, so "not an object"
// becomes "not_an_object".
INSTANTIATE_TEST_SUITE_P(BadGraphs, GraphFileErrorsTest, testing::ValuesIn(BadGraphs),
                         [](const testing::TestParamInfo<BadGraph>& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(GraphFileProblemsTest, MalformedJsonAndUnknownLinksAreReported) {
    Fendra::Testing::TempFolder folder;
    Engine::CaptureLogSink log;
    // The text ends where a value should follow, so the JSON parser itself fails and its message
    // has to reach the log.
    EXPECT_FALSE(Files::LoadGraphFile(folder.Write("broken.json", "{\"type\": ")));
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Lines()[0].text.find("broken.json: parse error at line 1"), std::string::npos)
        << log.Lines()[0].text;

    // Drops the parse error so that the counts below concern the second file alone.
    log.Clear();
    json graph = SmallGraph();
    graph["nodes"][1]["completePort"]["connectedData"].push_back("gone");
    const auto file = folder.Write("dangling.json", graph.dump());
    // A link to an ID that no node has is only a warning, and the graph still loads, unlike the
    // damage in BadGraphs.
    EXPECT_TRUE(Files::LoadGraphFile(file)) << "playing passes unknown links by";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, file.string() + ": node \"fade\" (Canvas Group Fade): field "
                                                   "\"completePort\" links to \"gone\", which no node has");
}

TEST(GraphDotTest, ShowsNodesByTitleAndLinksByPortName) {
    std::vector<std::string> problems;
    const Core::AnimationGraph graph = Files::ReadGraph(SmallGraph(), "small.json", problems);
    const std::string dot = Files::GraphToDot(graph, "small");
    EXPECT_NE(dot.find("digraph \"small\" {"), std::string::npos);
    // The clip's title is empty and its extra is " Play", yet the label expected here has no
    // leading space.
    EXPECT_NE(dot.find("\"clip\" [label=\"Play\"];"), std::string::npos) << dot;
    EXPECT_NE(dot.find("\"fade\" [label=\"Canvas Group Fade\"];"), std::string::npos) << dot;
    EXPECT_NE(dot.find("\"clip\" -> \"fade\" [label=\"Enter\"];"), std::string::npos) << dot;
    EXPECT_NE(dot.find("\"fade\" -> \"scale\" [label=\"Complete\"];"), std::string::npos) << dot;
}

// The player reads its graph asset and finds its targets by path below its object.
class GraphAssetTest : public Fendra::Testing::GraphFixture {
protected:
    // The old root is saved before the body replaces it. Members are built in declaration order,
    // so the folder already exists when its path is used.
    GraphAssetTest() : _previousRoot(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(folder.Path());
        // The reader is set on the class rather than on one player, and it is what turns a
        // graphAsset name into a loaded graph.
        Kinetra::Core::AnimationPlayer::SetGraphAssetReader(&Files::LoadGraphAsset);
    }
    ~GraphAssetTest() override {
        // Assets loaded from the temporary folder are dropped before the old root returns, so
        // later tests cannot pick them up. The folder member is destroyed only after this body has
        // run.
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    Fendra::Testing::TempFolder folder;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(GraphAssetTest, APlayerPlaysItsAssetAndSkipsTargetsItCannotFind) {
    json graph = SmallGraph();
    // The fixture has a "Panel" but nothing at "Panel/Title", so the fade can play while the scale
    // behind it cannot.
    graph["nodes"][1]["target"]["path"] = "Panel";
    graph["nodes"][2]["target"]["path"] = "Panel/Title";
    graph["nodes"][0]["eventName"] = "Enter";
    const auto file = folder.Write("graphs/TestMenu.json", graph.dump());
    // The asset is named without folder or extension; "TestMenu" stands for graphs/TestMenu.json
    // under the root.
    Load([&] { player->graphAsset = "TestMenu"; });
    // A node that is skipped for its target still counts among the player's nodes.
    EXPECT_EQ(player->GetNodes().size(), 3u);
    EXPECT_EQ(log.Lines().at(0).text,
              file.string() +
                  ": node \"scale\" (Scale): target \"Panel/Title\" finds no object; the node is skipped");

    PlayRecorded("Enter");
    // The fade has set its starting value by the time PlayRecorded returns, before any Step in
    // this test.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(callbacks, std::vector<std::string>{"Enter"}) << "the skipped node does not hold the clip up";
}

TEST_F(GraphAssetTest, ATargetWithoutTheComponentIsNamedAndAMissingAssetIsAnError) {
    json graph = SmallGraph();
    // An empty path does find an object, so the complaint is about the CanvasGroup it lacks and
    // not about a missing object.
    graph["nodes"][1]["target"]["path"] = "";
    folder.Write("graphs/NoGroup.json", graph.dump());
    Load([&] { player->graphAsset = "NoGroup"; });
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].text.find(
                  "NoGroup.json: node \"fade\" (Canvas Group Fade): target \"\" has no CanvasGroup; "
                  "the node is skipped"),
              std::string::npos)
        << log.Lines()[0].text;

    log.Clear();
    Kinetra::Core::AnimationPlayer& other = menu->AddComponent<Kinetra::Core::AnimationPlayer>();
    // The name is given after the component was added, and the failed load must be in the log by
    // the time Play returns. The player is then left without nodes.
    other.graphAsset = "Nowhere";
    other.Play("Enter");
    EXPECT_TRUE(log.Contains("graph \"Nowhere\": no file Nowhere.json under " + folder.Path().string()));
    EXPECT_TRUE(other.GetNodes().empty());
}

TEST(GraphCheckToolTest, ChecksFilesWithTheLoadersErrorsAndPrintsDot) {
    using Fendra::Testing::RunCommand;
    Fendra::Testing::TempFolder folder;
    // The path of the built checker comes from a macro, so the test runs the real program and sees
    // its exit code and output.
    const std::string tool = KINETRA_GRAPH_EXECUTABLE;
    const auto good = folder.Write("good.json", SmallGraph().dump());
    json damaged = SmallGraph();
    damaged["nodes"][1]["kind"] = "WobbleTween";
    const auto bad = folder.Write("bad.json", damaged.dump());

    const auto passed = RunCommand(tool + " check " + good.string());
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    EXPECT_EQ(passed.output, good.string() + ": ok\n");

    // One bad file among good ones is enough to turn the exit code to 1.
    const auto failed = RunCommand(tool + " check " + good.string() + " " + bad.string());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find(bad.string() +
                                 ": nodes[1]: field \"kind\": no node kind is named \"WobbleTween\""),
              std::string::npos)
        << failed.output;

    const auto dot = RunCommand(tool + " dot " + good.string());
    EXPECT_EQ(dot.exitCode, 0);
    EXPECT_NE(dot.output.find("\"clip\" -> \"fade\" [label=\"Enter\"];"), std::string::npos) << dot.output;

    // Exit code 2 is kept apart from 1: it means the command line was wrong, here an unknown
    // command and then a check with no files.
    EXPECT_EQ(RunCommand(tool + " lint " + good.string()).exitCode, 2);
    EXPECT_EQ(RunCommand(tool + " check").exitCode, 2);
}

// A clip answering "Enter" that starts a chain of `length` nodes of one kind, each leading into the
// next.
std::string ChainGraph(std::string_view kind, std::size_t length) {
    // The result holds one node more than length, because the clip comes first.
    Core::AnimationGraph graph;
    auto clip = std::make_unique<Nodes::AnimationGroupNode>();
    clip->id = "clip";
    clip->eventName = "Enter";
    graph.nodes.push_back(std::move(clip));
    for (std::size_t i = 0; i < length; ++i) {
        auto node = Files::CreateNode(kind);
        node->id = std::to_string(i);
        // The link is made before the new node is pushed, while back() is still its predecessor.
        // Pushing first would link the node to itself.
        graph.nodes.back()->GetMainOutput()->TryAddConnection(node->ID());
        graph.nodes.push_back(std::move(node));
    }
    // Dumped without indentation, which keeps these large files smaller than the usual text form.
    return Files::WriteGraph(graph).dump();
}

TEST(GraphCheckToolTest, RefusesByNameWhatIsNoGraphFileAndGraphsTooLargeToPlay) {
    using Fendra::Testing::RunCommand;
    Fendra::Testing::TempFolder folder;
    const std::string tool = KINETRA_GRAPH_EXECUTABLE;
    // This file breaks both the byte limit and the node limit. The expected message names the
    // bytes, so the size has to be judged before the nodes are counted.
    const auto huge = folder.Write("huge.json", ChainGraph("DelayNode", 100000));
    // With the clip this makes 2001 nodes, one too many, while the next file holds exactly 2000
    // and must pass.
    const auto crowded = folder.Write("crowded.json", ChainGraph("DelayNode", Files::GraphNodeLimit));
    const auto full = folder.Write("full.json", ChainGraph("DelayNode", Files::GraphNodeLimit - 1));
    // Reading /dev/zero would never reach an end, so a device has to be recognised before its
    // content is read.
    const struct {
        std::string file;
        std::string output;
    } cases[] = {
        {folder.Path().string(), folder.Path().string() + ": is a folder, not a file\n"},
        {"/dev/zero", "/dev/zero: is a device, not a file\n"},
        {huge.string(),
         huge.string() + ": longer than 4194304 bytes, too long for a JSON file of the game\n"},
        {crowded.string(),
         crowded.string() + ": field \"nodes\": holds 2001 nodes, more than the 2000 a graph may hold\n"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.file);
        const auto result = RunCommand(tool + " check " + refused.file);
        EXPECT_EQ(result.exitCode, 1);
        // The whole output is compared, so the refusal must be the one thing printed.
        EXPECT_EQ(result.output, refused.output);
    }
    const auto passed = RunCommand(tool + " check " + full.string());
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
}

} // namespace

namespace {

using GraphLimitTest = Fendra::Testing::GraphFixture;

TEST_F(GraphLimitTest, AChainAsLongAsAGraphMayHoldPlaysToItsEnd) {
    // Fades with no canvas group to animate are skipped, so the whole chain runs inside one Play, one
    // call nested in the last for every node.
    Fendra::Testing::TempFolder folder;
    // The clip and 1999 fades make 2000 nodes, the most that LoadGraphFile accepts. Raising
    // GraphNodeLimit deepens the nested calls of this test by the same amount, so it also shows
    // whether the call stack can bear a new limit.
    const auto file =
        folder.Write("full.json", ChainGraph("CanvasGroupFadeTween", Files::GraphNodeLimit - 1));
    std::optional<Core::LoadedGraph> loaded = Files::LoadGraphFile(file);
    ASSERT_TRUE(loaded);
    Load([&] {
        // Ownership passes to the player here, which leaves null pointers in the loaded list.
        for (auto& node : loaded->graph.nodes) player->TryAddNode(std::move(node));
    });
    PlayRecorded("Enter");
    // The clip's callback arrives once and without a Step in this test, so the chain was followed
    // to its end.
    EXPECT_EQ(callbacks, std::vector<std::string>{"Enter"});
}

} // namespace

namespace {

// Inputs the graph reader's fuzz target once failed on: each is refused or plays without fault.
std::vector<std::filesystem::path> FuzzRegressions() {
    // Each entry of the folder becomes a test case of its own, so keeping another input takes no
    // change to the code.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Fendra::Testing::SourceTree() /
                                                                 "fuzz/regressions/graph_reader_fuzz")) {
        files.push_back(entry.path());
    }
    return files;
}

// GraphFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FuzzRegressionTest : public Fendra::Testing::GraphFixture,
                           public testing::WithParamInterface<std::filesystem::path> {};

TEST_P(FuzzRegressionTest, IsRefusedOrPlays) {
    std::optional<Kinetra::Core::LoadedGraph> loaded = Kinetra::Files::LoadGraphFile(GetParam());
    // A refusal is a valid outcome and ends the case. No result is compared afterwards either: the
    // case passes if loading, playing and stepping run through without a failure or crash.
    if (!loaded) return;
    std::vector<std::string> events;
    Load([&] {
        for (auto& node : loaded->graph.nodes) {
            // The event name is copied before the node is moved, since the pointer is null
            // afterwards. Nodes of other kinds give a null cast and add no event.
            if (const auto* clip = dynamic_cast<const Kinetra::Nodes::AnimationGroupNode*>(node.get())) {
                events.push_back(clip->eventName);
            }
            player->TryAddNode(std::move(node));
        }
    });
    // Playing starts only after Load has returned, with all nodes handed over, so links to nodes
    // later in the file can be followed.
    for (const std::string& event : events) player->Play(event);
    Step(8);
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzRegressionTest, testing::ValuesIn(FuzzRegressions()),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             // The file name without its extension names the test, so it must keep
                             // to letters, digits and underscores and be unique in the folder.
                             return info.param.stem().string();
                         });

} // namespace
