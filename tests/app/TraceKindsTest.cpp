// Every layer's declared kinds of trace line against the two things that must agree with them: the
// table of kinds in docs/trace.md, which tools and readers go by, and the lines the real executable
// wrote into the golden traces, which show what the code writes.

#include "app/TraceKinds.h"

#include "engine/trace/TraceKinds.h"
#include "framework/core/TraceKinds.h"
#include "game/core/TraceKinds.h"
#include "tests/support/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Turns three sources into the same value, a type with its field names, and compares them: the
// schemas declared by the four layers, the rows of the documentation's table and the lines of the
// golden traces. Declared and documented kinds are held in multisets, so a kind listed twice on
// one side and once on the other still shows up as a difference. Field order is part of the value,
// so the sources must agree on it as well as on the names.
struct Kind {
    std::string type;
    std::vector<std::string> fields;

    // Compares the type, then the fields in order, so (x, y) and (y, x) are different kinds. The
    // sets and the set difference below rely on this ordering.
    auto operator<=>(const Kind&) const = default;
};

std::string Describe(const Kind& kind) {
    std::string text = kind.type + " (";
    const char* separator = "";
    // The exchange yields an empty string for the first field and ", " from then on: fields a and
    // b of type t read "t (a, b)", and a kind without fields reads "t ()".
    for (const std::string& field : kind.fields) text += std::exchange(separator, ", ") + field;
    return text + ")";
}

struct Layer {
    const char* name;
    std::vector<Kind> kinds;
};

// A template, so each layer's list may have a type of its own. Names are copied into strings that
// can be compared with text read from files.
template <class Schemas>
Layer LayerOf(const char* name, const Schemas& schemas) {
    Layer layer{name, {}};
    for (const Engine::TraceKindSchema& schema : schemas)
        layer.kinds.push_back({std::string(schema.type), {schema.fields.begin(), schema.fields.end()}});
    return layer;
}

// The one list of layers behind every test here; a layer left out of it has its documented kinds
// reported as undeclared.
std::vector<Layer> Layers() {
    return {LayerOf("engine", Engine::TraceKinds::All), LayerOf("framework", Vantor::Core::TraceKinds::All),
            LayerOf("game", Fendra::Core::TraceKinds::All), LayerOf("app", Fendra::App::TraceKinds::All)};
}

std::multiset<Kind> DeclaredKinds() {
    std::multiset<Kind> kinds;
    for (const Layer& layer : Layers()) kinds.insert(layer.kinds.begin(), layer.kinds.end());
    return kinds;
}

// Returns what stands between each pair of backquotes: "`text`, `icon`" gives text and icon. A
// cell without quotes gives an empty list, which is how a kind without fields reads.
std::vector<std::string> Quoted(const std::string& cell) {
    static const std::regex quoted("`([^`]*)`");
    std::vector<std::string> names;
    for (auto match = std::sregex_iterator(cell.begin(), cell.end(), quoted); match != std::sregex_iterator();
         ++match)
        names.push_back((*match)[1]);
    return names;
}

// The rows of the table headed "| `type` | its fields | ...": a row's type and the field names quoted
// in its second cell. A row that does not read as a kind fails, naming its line.
std::multiset<Kind> DocumentedKinds(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::multiset<Kind> kinds;
    bool inTable = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!inTable) {
            // The heading is consumed here and not read as a row.
            inTable = line.starts_with("| `type` | its fields |");
            continue;
        }
        // The first line that does not start with a bar ends the table, so later tables in the
        // document are not read.
        if (!line.starts_with("|")) break;
        if (line.starts_with("|---")) continue;
        std::vector<std::string> cells;
        // Starts after the leading bar and closes a cell at each further bar. "| a | b | c |"
        // gives three cells; a missing last bar gives two and an extra bar inside a cell gives
        // four, and both are reported below.
        for (std::size_t start = 1, end; (end = line.find('|', start)) != std::string::npos; start = end + 1)
            cells.push_back(line.substr(start, end - start));
        const std::vector<std::string> type = cells.empty() ? std::vector<std::string>{} : Quoted(cells[0]);
        if (cells.size() != 3 || type.size() != 1) {
            ADD_FAILURE() << file << ":" << number << ": expected | `type` | `field`, ... | what it is for |";
            // Goes on after a bad row, so one run reports every such row in the table.
            continue;
        }
        kinds.insert({type[0], Quoted(cells[1])});
    }
    // Still true after the loop has left the table, so this fails when the heading was never
    // found.
    EXPECT_TRUE(inTable) << file << " has no table headed | `type` | its fields |";
    return kinds;
}

std::string Listed(const std::multiset<Kind>& kinds) {
    std::string text;
    for (const Kind& kind : kinds) text += "\n  " + Describe(kind);
    return text;
}

// Keeps the surplus of repeated kinds: {a, a} without {a} leaves {a}. Both sides must be sorted by
// the same ordering, as the multisets are.
std::multiset<Kind> Without(const std::multiset<Kind>& kinds, const std::multiset<Kind>& others) {
    std::multiset<Kind> rest;
    std::set_difference(kinds.begin(), kinds.end(), others.begin(), others.end(),
                        std::inserter(rest, rest.end()));
    return rest;
}

TEST(TraceKindsTest, TheDocumentationListsExactlyTheDeclaredKindsWithTheirFields) {
    const auto documentation = Fendra::Testing::SourceTree() / "docs/trace.md";
    const std::multiset<Kind> documented = DocumentedKinds(documentation);
    const std::multiset<Kind> declared = DeclaredKinds();
    EXPECT_TRUE(Without(declared, documented).empty()) << "declared but not in the table of " << documentation
                                                       << ":" << Listed(Without(declared, documented));
    EXPECT_TRUE(Without(documented, declared).empty())
        << "in the table of " << documentation
        << " but not declared:" << Listed(Without(documented, declared));
}

TEST(TraceKindsTest, EachTypeIsDeclaredByOneLayerWithDistinctFieldsOfItsOwn) {
    std::map<std::string, std::string> layerOfType;
    std::set<Kind> seen;
    for (const Layer& layer : Layers()) {
        for (const Kind& kind : layer.kinds) {
            // emplace keeps the first layer that named the type, so a later layer naming it fails
            // the comparison. One layer may declare a type several times if the fields differ.
            const auto [owner, added] = layerOfType.emplace(kind.type, layer.name);
            EXPECT_EQ(owner->second, layer.name)
                << kind.type << " is declared by both " << owner->second << " and " << layer.name;
            // `seen` spans all the layers, so an identical kind is caught wherever it is repeated.
            EXPECT_TRUE(seen.insert(kind).second) << Describe(kind) << " is declared twice";
            std::set<std::string> names;
            for (const std::string& field : kind.fields) {
                EXPECT_TRUE(names.insert(field).second) << Describe(kind) << " names " << field << " twice";
                EXPECT_TRUE(field != "frame" && field != "time" && field != "type")
                    << Describe(kind) << " names " << field << ", which every line's stamp writes";
            }
        }
    }
}

TEST(TraceKindsTest, EveryLineOfTheGoldenTracesIsADeclaredKind) {
    const std::multiset<Kind> declared = DeclaredKinds();
    std::set<std::string> typesSeen;
    for (const auto& entry :
         std::filesystem::directory_iterator(Fendra::Testing::SourceTree() / "tests/app/golden")) {
        if (entry.path().extension() != ".trace") continue;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            // The golden files leave the bot's heap figure out, as "heap":_; any number stands for it.
            if (const auto heap = text.find("\"heap\":_"); heap != std::string::npos) text[heap + 7] = '0';
            // The ordered type keeps keys as they were written. Plain json sorts them by name, and
            // the fields would then not match the declared order.
            const nlohmann::ordered_json line = nlohmann::ordered_json::parse(text);
            // A line without a type gets an empty one and fails the lookup below unless a declared
            // kind matches it.
            Kind kind{line.value("type", ""), {}};
            for (const auto& item : line.items()) {
                if (item.key() != "frame" && item.key() != "time" && item.key() != "type")
                    kind.fields.push_back(item.key());
            }
            typesSeen.insert(kind.type);
            EXPECT_TRUE(declared.contains(kind))
                << entry.path() << ":" << number << ": " << Describe(kind) << " is no declared kind";
        }
    }
    // Without this check the test would pass with nothing compared if the folder held no trace
    // lines.
    EXPECT_FALSE(typesSeen.empty()) << "no golden traces were read";
}

} // namespace
