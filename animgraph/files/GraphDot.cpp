/*
 * Builds the DOT text in two passes over the nodes: the first writes a box for each and gathers
 * the IDs, the second asks each node for its output ports through a field visitor and writes an
 * arrow per link. Text that comes from the graph goes through Escaped before it enters a quoted
 * string.
 */
#include "animgraph/files/GraphDot.h"

#include "animgraph/core/NodeFields.h"

#include <set>

namespace Kinetra::Files {
namespace {

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // A line break becomes a backslash and an n, which DOT draws as a new line in the label.
        if (c == '"' || c == '\\') escaped.push_back('\\');
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        escaped.push_back(c);
    }
    return escaped;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For " Fade " first is 1 and the last non-space is 4, so 4 characters are kept.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class OutputLister final : public Core::NodePortVisitor {
public:
    std::vector<const Core::NodePort*> outputs;

    void Port(std::string_view, Core::NodePort& port, const Core::NodePortAttribute&) override {
        if (dynamic_cast<const Core::NodePortOutput*>(&port)) outputs.push_back(&port);
    }
};

} // namespace

std::string GraphToDot(const Core::AnimationGraph& graph, const std::string& name) {
    std::string dot =
        "digraph \"" + Escaped(name) + "\" {\n  rankdir=LR;\n  node [shape=box, style=rounded];\n";
    // Links to IDs outside this set are skipped below, since Graphviz would draw an extra box for
    // an undeclared name.
    std::set<std::string> known;
    for (const auto& node : graph.nodes) {
        known.insert(node->ID());
        std::string label = Trimmed(node->GetNodeTitle() + node->GetTitleExtra());
        if (label.empty()) label = node->GetSearchName();
        // A node name is shown as a second line only if it differs from the placeholder "NodeName"
        // and from the label above it.
        if (node->NodeName() != "NodeName" && node->NodeName() != label) label += "\n" + node->NodeName();
        dot += "  \"" + Escaped(node->ID()) + "\" [label=\"" + Escaped(label) + "\"];\n";
    }
    for (const auto& node : graph.nodes) {
        OutputLister lister;
        node->VisitFields(lister);
        for (const Core::NodePort* port : lister.outputs) {
            for (const std::string& linked : port->ConnectionData()) {
                if (!known.contains(linked)) continue;
                dot += "  \"" + Escaped(node->ID()) + "\" -> \"" + Escaped(linked) + "\" [label=\"" +
                       Escaped(port->portName) + "\"];\n";
            }
        }
    }
    return dot + "}\n";
}

} // namespace Kinetra::Files
