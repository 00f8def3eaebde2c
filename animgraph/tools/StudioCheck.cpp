// The graph check of Kinetra Studio, compiled to WebAssembly for the studio's page and its server: the
// graph reader and check of kinetra_graph, run on a graph's text instead of a file on disk.
//
//   kinetra_studio_check(file, graphText, namesText)
//       checks the graph as `kinetra_graph check --names NAMES file` does, with the callback names of
//       namesText (a GraphCallbackNames asset), and answers in JSON:
//         {"messages": [{"level": "error", "text": "<the check's line>", "nodes": [3]}, ...],
//          "text": "<the graph as `kinetra_graph format` writes it>"}
//       `nodes` lists the places in the graph's "nodes" array of the nodes the line names; "text" is
//       empty when the graph is refused.
//   kinetra_studio_schema()
//       the node kinds and their fields, as NodeKindSchema gives them.
//
// Each answer stays valid until the next call. Files are written to the module's own memory file
// system, so the names in messages are the ones the caller gives.

#include "animgraph/files/CallbackNames.h"
#include "animgraph/files/GraphCheck.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/files/NodeSchema.h"
#include "engine/log/Debug.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

struct Message {
    Engine::LogLevel level;
    std::string text;
};

class MessageSink final : public Engine::ILogSink {
public:
    std::vector<Message> messages;
    void Write(Engine::LogLevel level, std::string_view text) override {
        if (level != Engine::LogLevel::Info) messages.push_back({level, std::string(text)});
    }
};

bool WriteText(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Where in the "nodes" array stands each node a line names: by its ID (`node "<id>"`) or, for a node
// whose ID is unreadable, by its place (`nodes[3]`).
json NodesNamed(const std::string& line, const json& document) {
    json places = json::array();
    if (!document.is_object() || !document.contains("nodes") || !document["nodes"].is_array()) return places;
    const json& nodes = document["nodes"];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const json& node = nodes[i];
        const bool byId = node.is_object() && node.contains("id") && node["id"].is_string() &&
                          line.find("node \"" + node["id"].get<std::string>() + "\"") != std::string::npos;
        const bool byPlace = line.find(": nodes[" + std::to_string(i) + "]") != std::string::npos;
        if (byId || byPlace) places.push_back(i);
    }
    return places;
}

std::string& Answer() {
    static std::string answer;
    return answer;
}

} // namespace

extern "C" const char* kinetra_studio_check(const char* file, const char* graphText, const char* namesText) {
    const std::filesystem::path graphFile = file;
    const std::filesystem::path namesFile = "/studio/GraphCallbackNames.json";
    MessageSink sink;
    Engine::Debug::AddSink(&sink);
    std::optional<Kinetra::Core::LoadedGraph> loaded;
    if (!WriteText(graphFile, graphText) || !WriteText(namesFile, namesText)) {
        sink.Write(Engine::LogLevel::Error, graphFile.string() + ": cannot be written for the check");
    } else if (const std::optional<Kinetra::Files::CallbackNames> names =
                   Kinetra::Files::LoadCallbackNames(namesFile)) {
        loaded = Kinetra::Files::LoadCheckedGraphFile(graphFile, *names);
    }
    Engine::Debug::RemoveSink(&sink);

    const json document = json::parse(graphText, nullptr, false);
    json messages = json::array();
    for (const Message& message : sink.messages) {
        messages.push_back({{"level", message.level == Engine::LogLevel::Error ? "error" : "warning"},
                            {"text", message.text},
                            {"nodes", NodesNamed(message.text, document)}});
    }
    const std::string text =
        loaded ? Kinetra::Files::GraphText(Kinetra::Files::WriteGraph(loaded->graph)) : std::string();
    Answer() = json{{"messages", std::move(messages)}, {"text", text}}.dump();
    return Answer().c_str();
}

extern "C" const char* kinetra_studio_schema() {
    Answer() = Kinetra::Files::NodeKindSchema().dump();
    return Answer().c_str();
}
