/*
 * Checks the links between a graph's nodes in three steps. It first indexes the nodes by ID,
 * throwing on a duplicate, then adds a problem for each link whose ID is not in the index, and
 * last searches for loops from the groups' enter ports, throwing on the first found. The later
 * steps rely on the index being complete, so that a link may point to a node further down the
 * list.
 */
#include "animgraph/files/GraphLinks.h"

#include "animgraph/core/BaseNode.h"
#include "animgraph/core/NodeFields.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/nodes/AnimationGroupNode.h"

#include <algorithm>
#include <unordered_map>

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

// Depth-first along main outputs; a node met again while still on the path closes a loop.
class LoopFinder {
public:
    // Keeps a reference, so the index must outlive the finder.
    explicit LoopFinder(const NodeIndex& index) : _index(index) {}

    // The loop's nodes, the first repeated at the end; empty when there is none.
    std::vector<Core::BaseNode*> From(Core::BaseNode& node) {
        // A finished node leads to no loop. Where A links to B and C and both link to D, D is
        // walked once.
        if (_done.contains(&node)) return {};
        if (const auto onPath = std::find(_path.begin(), _path.end(), &node); onPath != _path.end()) {
            // With A, B, C on the path and C linking back to B, the loop is B, C, B; A only led
            // there and is left out.
            std::vector<Core::BaseNode*> loop(onPath, _path.end());
            loop.push_back(&node);
            return loop;
        }
        _path.push_back(&node);
        if (const Core::NodePortOutput* output = node.GetMainOutput()) {
            for (const std::string& linked : output->ConnectionData()) {
                const auto next = _index.find(linked);
                if (next == _index.end()) continue;
                // Returning here leaves _path filled, so a finder that has found a loop cannot be
                // used again; CheckLinks throws at that point.
                if (std::vector<Core::BaseNode*> loop = From(*next->second); !loop.empty()) return loop;
            }
        }
        // The node leaves the path only after all its links are walked; left on it, a second route
        // to the node would look like a loop.
        _path.pop_back();
        _done.emplace(&node, true);
        return {};
    }

private:
    const NodeIndex& _index;
    std::vector<Core::BaseNode*> _path;
    std::unordered_map<const Core::BaseNode*, bool> _done;
};

} // namespace

void CheckLinks(const std::vector<std::unique_ptr<Core::BaseNode>>& nodes, const std::string& file,
                std::vector<std::string>& problems) {
    NodeIndex index;
    for (const auto& node : nodes) {
        // A failed emplace keeps the earlier entry, so held is the first node with this ID and the
        // error can name both.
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
    // Shared by all groups, so nodes cleared for one are not walked again for the next.
    LoopFinder finder(index);
    for (const auto& node : nodes) {
        auto* group = dynamic_cast<Nodes::AnimationGroupNode*>(node.get());
        if (!group) continue;
        for (const std::string& linked : group->enterPort.ConnectionData()) {
            const auto next = index.find(linked);
            // Already reported as a problem in the pass above.
            if (next == index.end()) continue;
            const std::vector<Core::BaseNode*> loop = finder.From(*next->second);
            if (loop.empty()) continue;
            std::string listed;
            for (const Core::BaseNode* member : loop)
                listed += (listed.empty() ? "" : " -> ") + Core::NodeLabel(*member);
            throw GraphError(file + ": " + Core::NodeLabel(*group) +
                             ": its \"Enter\" output reaches a loop of main-output links: " + listed);
        }
    }
}

} // namespace Kinetra::Files
