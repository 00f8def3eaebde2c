// Feeds the loop check of graph links long chains with extra links, clips and dead ends placed by the
// input, far longer than a graph file may hold. It must never exhaust the stack, and it must refuse a
// graph exactly when a loop of main-output links is reachable from a clip's "Enter" output, as a plain
// topological sort of the reachable nodes tells.
//
// An input is the chain's length (3 bytes, big-endian) then steps of 7 bytes: an operation and two node
// numbers (3 bytes each, taken modulo the length): 0 links the first node's main output to the second,
// 1 links it to an ID no node has, 2 makes the node a clip, 3 makes it a node without main output.
//
//   build/fuzz/fuzz/graph_loop_check_fuzz -max_total_time=30 NEW_CORPUS fuzz/seeds/graph_loop_check

#include "animgraph/core/BaseNode.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/files/GraphLinks.h"
#include "animgraph/files/NodeKinds.h"
#include "animgraph/nodes/AnimationGroupNode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::size_t LongestChain = 100000;

struct Step {
    std::uint8_t operation;
    std::size_t from;
    std::size_t to;
};

std::size_t Number(const std::uint8_t* bytes) {
    return (std::size_t{bytes[0]} << 16) | (std::size_t{bytes[1]} << 8) | bytes[2];
}

using Nodes = std::vector<std::unique_ptr<Kinetra::Core::BaseNode>>;

// Building a hundred thousand nodes costs far more than checking them, so every node is made once, on
// first need, and lent to each input that places one of its kind at its number: a delay (leading on
// through its main output), a clip, or a debug line (no main output).
class NodeStock {
public:
    NodeStock() : _stock{Nodes(LongestChain), Nodes(LongestChain), Nodes(LongestChain)} {}

    // The chain of the input, its nodes' links cleared; every node goes back by Return.
    Nodes Lend(std::size_t length, const std::vector<Step>& steps) {
        _kinds.assign(length, Delay);
        _kinds[0] = Clip;
        for (const Step& step : steps) {
            if (step.operation == 2) _kinds[step.from] = Clip;
            if (step.operation == 3) _kinds[step.from] = End;
        }
        Nodes nodes;
        for (std::size_t i = 0; i < length; ++i) {
            std::unique_ptr<Kinetra::Core::BaseNode>& kept = _stock[_kinds[i]][i];
            if (!kept) {
                kept = Kinetra::Files::CreateNode(KindNames[_kinds[i]]);
                kept->id = std::string(1, "dce"[_kinds[i]]) + std::to_string(i);
            }
            if (Kinetra::Core::NodePortOutput* output = kept->GetMainOutput()) output->connectedData.clear();
            nodes.push_back(std::move(kept));
        }
        return nodes;
    }

    void Return(Nodes& nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) _stock[_kinds[i]][i] = std::move(nodes[i]);
    }

private:
    enum Kind : std::size_t { Delay, Clip, End };
    static constexpr std::string_view KindNames[] = {"DelayNode", "AnimationGroupNode", "DebugNode"};

    Nodes _stock[3];
    std::vector<Kind> _kinds;
};

void Link(Nodes& nodes, std::size_t length, const std::vector<Step>& steps) {
    const auto link = [&nodes](std::size_t from, const std::string& to) {
        if (Kinetra::Core::NodePortOutput* output = nodes[from]->GetMainOutput())
            output->TryAddConnection(to);
    };
    for (std::size_t i = 0; i + 1 < length; ++i) link(i, nodes[i + 1]->ID());
    for (const Step& step : steps) {
        if (step.operation == 0) link(step.from, nodes[step.to]->ID());
        if (step.operation == 1) link(step.from, "gone");
    }
}

// Whether a loop is reachable from a clip's "Enter" output: the nodes reached along main outputs that
// a topological sort (Kahn's) cannot order.
bool ReachesLoop(const Nodes& nodes) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < nodes.size(); ++i) index.emplace(nodes[i]->ID(), i);
    std::vector<std::vector<std::size_t>> next(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (const Kinetra::Core::NodePortOutput* output = nodes[i]->GetMainOutput()) {
            for (const std::string& linked : output->ConnectionData()) {
                if (const auto found = index.find(linked); found != index.end())
                    next[i].push_back(found->second);
            }
        }
    }
    std::vector<bool> reached(nodes.size(), false);
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!dynamic_cast<const Kinetra::Nodes::AnimationGroupNode*>(nodes[i].get())) continue;
        for (const std::size_t start : next[i]) {
            if (!reached[start]) pending.push_back(start);
            reached[start] = true;
        }
    }
    while (!pending.empty()) {
        const std::size_t node = pending.back();
        pending.pop_back();
        for (const std::size_t linked : next[node]) {
            if (!reached[linked]) pending.push_back(linked);
            reached[linked] = true;
        }
    }
    std::vector<std::size_t> incoming(nodes.size(), 0);
    std::size_t left = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!reached[i]) continue;
        ++left;
        for (const std::size_t linked : next[i]) ++incoming[linked];
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (reached[i] && incoming[i] == 0) pending.push_back(i);
    }
    while (!pending.empty()) {
        const std::size_t node = pending.back();
        pending.pop_back();
        --left;
        for (const std::size_t linked : next[node]) {
            if (--incoming[linked] == 0) pending.push_back(linked);
        }
    }
    return left != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t length = 1 + Number(data) % LongestChain;
    std::vector<Step> steps;
    for (std::size_t at = 3; at + 7 <= size; at += 7)
        steps.push_back({static_cast<std::uint8_t>(data[at] % 4), Number(data + at + 1) % length,
                         Number(data + at + 4) % length});
    static NodeStock stock;
    Nodes nodes = stock.Lend(length, steps);
    Link(nodes, length, steps);
    bool refused = false;
    std::vector<std::string> problems;
    try {
        Kinetra::Files::CheckLinks(nodes, "fuzz.json", problems);
    } catch (const Kinetra::Files::GraphError&) {
        refused = true;
    }
    if (refused != ReachesLoop(nodes)) std::abort();
    stock.Return(nodes);
    return 0;
}
