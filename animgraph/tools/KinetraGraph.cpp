// kinetra_graph: the graph check for authors.
//
//   kinetra_graph check [--names NAMES] FILE...
//                                 reads each graph as the game does and holds its callback actions
//                                 against the names the game answers (NAMES, by default the asset
//                                 GraphCallbackNames of the game's assets); prints every error and
//                                 problem and exits 1 if there is any
//   kinetra_graph dot FILE        prints the graph as Graphviz DOT (kinetra_graph dot g.json | dot -Tpng)
//   kinetra_graph format FILE...  rewrites each graph in the form the game saves graphs in

#include "animgraph/files/GraphCheck.h"
#include "animgraph/files/GraphDot.h"
#include "animgraph/files/GraphFile.h"
#include "engine/log/Debug.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Usage = "usage: kinetra_graph check [--names NAMES] FILE...\n"
                                   "       kinetra_graph dot FILE\n"
                                   "       kinetra_graph format FILE...\n";

// The loader's own lines, to standard error, counted.
class ReportSink final : public Engine::ILogSink {
public:
    int faults = 0;
    void Write(Engine::LogLevel level, std::string_view text) override {
        if (level != Engine::LogLevel::Info) ++faults;
        std::cerr << text << '\n';
    }
};

int Check(std::vector<std::string> files, ReportSink& sink) {
    std::optional<Kinetra::Files::CallbackNames> names;
    if (files.size() >= 2 && files[0] == "--names") {
        names = Kinetra::Files::LoadCallbackNames(files[1]);
        files.erase(files.begin(), files.begin() + 2);
    } else {
        names = Kinetra::Files::LoadCallbackNamesAsset();
    }
    if (files.empty()) {
        std::cerr << "missing graph file\n" << Usage;
        return 2;
    }
    // Without the names each graph is still read; the error about them already fails the check.
    const Kinetra::Files::CallbackNames none;
    for (const std::string& file : files) {
        const int before = sink.faults;
        if (Kinetra::Files::LoadCheckedGraphFile(file, names ? *names : none) && sink.faults == before)
            std::cout << file << ": ok\n";
    }
    return sink.faults == 0 ? 0 : 1;
}

int Dot(const std::string& file) {
    const std::optional<Kinetra::Core::LoadedGraph> loaded = Kinetra::Files::LoadGraphFile(file);
    if (!loaded) return 1;
    const std::string name = std::filesystem::path(file).stem().string();
    std::cout << Kinetra::Files::GraphToDot(loaded->graph, name);
    return 0;
}

int Format(const std::vector<std::string>& files, ReportSink& sink) {
    for (const std::string& file : files) {
        const std::optional<Kinetra::Core::LoadedGraph> loaded = Kinetra::Files::LoadGraphFile(file);
        if (!loaded) continue;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << Kinetra::Files::GraphText(Kinetra::Files::WriteGraph(loaded->graph));
        if (!out) sink.Write(Engine::LogLevel::Error, file + ": cannot write the file");
    }
    return sink.faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        std::cerr << (args.empty() ? "missing command\n" : "missing graph file\n") << Usage;
        return 2;
    }
    ReportSink sink;
    Engine::Debug::AddSink(&sink);
    const std::string& command = args[0];
    const std::vector<std::string> files(args.begin() + 1, args.end());
    int status = 2;
    if (command == "check") {
        status = Check(files, sink);
    } else if (command == "dot" && files.size() == 1) {
        status = Dot(files[0]);
    } else if (command == "format") {
        status = Format(files, sink);
    } else {
        std::cerr << (command == "dot" ? "dot takes one graph file\n" : "unknown command '" + command + "'\n")
                  << Usage;
    }
    Engine::Debug::RemoveSink(&sink);
    return status;
}
