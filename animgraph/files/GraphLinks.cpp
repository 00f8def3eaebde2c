#include "animgraph/files/GraphLinks.h"

#include "animgraph/core/BaseNode.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/nodes/AnimationGroupNode.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Kinetra::Files {
namespace {

using NodeIndex = std::unordered_map<std::string, Core::BaseNode*>;

// Lists a node's ports with their field names, skipping every other field.
class PortLister final : public Core::NodePortVisitor {
public:
    // Names are copied, but the port pointers lead into the visited node and hold only while it
    // lives.
    std::vector<std::pair<std::string, const Core::NodePort*>> ports;

    void Port(std::string_view field, Core::NodePort& port, const Core::NodePortAttribute&) override {
        ports.emplace_back(std::string(field), &port);
    }
};

// Depth-first along main outputs, on a stack of its own so that a long chain costs heap, not call
// stack; every node and link is walked once over all the starts. A node met again while still on the
// path closes a loop.
class LoopFinder {
public:
    // Keeps a reference, so the index must outlive the finder.
    explicit LoopFinder(const NodeIndex& index) : _index(index) {}

    // The loop's nodes, the first repeated at the end; empty when there is none.
    std::vector<Core::BaseNode*> From(Core::BaseNode& start) {
        if (_done.contains(&start)) return {};
        Enter(start);
        while (!_path.empty()) {
            Step& step = _path.back();
            const Core::NodePortOutput* output = step.node->GetMainOutput();
            if (!output || step.nextLink >= output->ConnectionData().size()) {
                _onPath.erase(step.node);
                _done.insert(step.node);
                _path.pop_back();
                continue;
            }
            const auto next = _index.find(output->ConnectionData()[step.nextLink++]);
            if (next == _index.end() || _done.contains(next->second)) continue;
            if (const auto onPath = _onPath.find(next->second); onPath != _onPath.end()) {
                return LoopFrom(onPath->second);
            }
            Enter(*next->second);
        }
        return {};
    }

private:
    struct Step {
        Core::BaseNode* node;
        std::size_t nextLink;
    };

    void Enter(Core::BaseNode& node) {
        _onPath.emplace(&node, _path.size());
        _path.push_back({&node, 0});
    }

    std::vector<Core::BaseNode*> LoopFrom(std::size_t first) const {
        std::vector<Core::BaseNode*> loop;
        for (std::size_t i = first; i < _path.size(); ++i) loop.push_back(_path[i].node);
        loop.push_back(_path[first].node);
        return loop;
    }

    const NodeIndex& _index;
    std::vector<Step> _path;
    // Where each node on the path stands in it.
    std::unordered_map<const Core::BaseNode*, std::size_t> _onPath;
    std::unordered_set<const Core::BaseNode*> _done;
};

// A long loop is named by its first nodes and its length; its whole list would bury the error.
std::string ListLoop(const std::vector<Core::BaseNode*>& loop) {
    constexpr std::size_t Shown = 8;
    std::string listed;
    const auto add = [&listed](const std::string& part) { listed += (listed.empty() ? "" : " -> ") + part; };
    const bool cut = loop.size() > Shown + 1;
    const std::size_t head = cut ? Shown : loop.size() - 1;
    for (std::size_t i = 0; i < head; ++i) add(Core::NodeLabel(*loop[i]));
    if (cut) add("... " + std::to_string(loop.size() - 1 - head) + " more nodes ...");
    add(Core::NodeLabel(*loop.back()));
    return listed;
}

} // namespace

void CheckLinks(const std::vector<std::unique_ptr<Core::BaseNode>>& nodes, const std::string& file,
                std::vector<std::string>& problems) {
    NodeIndex index;
    for (const auto& node : nodes) {
        const auto [held, added] = index.emplace(node->ID(), node.get());
        if (!added) {
            throw GraphError(file + ": " + Core::NodeLabel(*node) + ": its ID is already used by " +
                             Core::NodeLabel(*held->second));
        }
    }
    for (const auto& node : nodes) {
        PortLister lister;
        node->VisitFields(lister);
        for (const auto& [field, port] : lister.ports) {
            for (const std::string& linked : port->ConnectionData()) {
                if (!index.contains(linked)) {
                    problems.push_back(file + ": " + Core::NodeLabel(*node) + ": field \"" + field +
                                       "\" links to \"" + linked + "\", which no node has");
                }
            }
        }
    }
    LoopFinder finder(index);
    for (const auto& node : nodes) {
        auto* group = dynamic_cast<Nodes::AnimationGroupNode*>(node.get());
        if (!group) continue;
        for (const std::string& linked : group->enterPort.ConnectionData()) {
            const auto next = index.find(linked);
            if (next == index.end()) continue;
            const std::vector<Core::BaseNode*> loop = finder.From(*next->second);
            if (loop.empty()) continue;
            throw GraphError(file + ": " + Core::NodeLabel(*group) +
                             ": its \"Enter\" output reaches a loop of main-output links: " + ListLoop(loop));
        }
    }
}

} // namespace Kinetra::Files
