/*
 * Turns the text of an edge table into an EdgeTable, or throws an EdgeTableError that names the
 * file and, for a fault in the text, the line. ReadEdgeTable loads the file and ParseEdgeTable
 * feeds it line by line to a Parser, which keeps the open section and fills the layers as it goes.
 * The [layers] section has to come first, because the sections after it are checked against the
 * layers it declares. Names to the right of an arrow are only noted on the way, and Finish checks
 * them once all lines are read.
 */
#include "tools/includes/EdgeTableReader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace Fendra::Tools {
namespace {

constexpr std::string_view Arrow = "->";
constexpr std::string_view LayersSection = "layers";
// The carriage return counts as a blank, so a table with Windows line ends reads the same although
// the file is opened as binary.
constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        const auto first = text.find_first_not_of(Blanks);
        if (first == std::string_view::npos) return words;
        text.remove_prefix(first);
        // The last word has no blank after it; find_first_of then gives npos, which min turns into
        // the end of the text.
        const auto end = std::min(text.find_first_of(Blanks), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// Folder names joined by '/', none of them empty, "." or "..", nor holding a character of the table's syntax.
bool IsFolderPath(std::string_view name) {
    if (name.empty()) return false;
    // Running while start equals the size gives a trailing slash its empty part: for "engine/"
    // start becomes 7, the size, and the empty part there is refused.
    for (std::size_t start = 0; start <= name.size();) {
        const auto end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of("*\\[]#") != std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// A name one line gives to a layer or folder, to be checked once every line is read.
struct Mention {
    int line = 0;
    std::string name;
    // The layer whose section named the folder; empty for a layer named in [layers].
    std::string layer;
};

class Parser {
public:
    explicit Parser(std::string fileName) : _fileName(std::move(fileName)) {}

    void Read(int line, std::string_view text) {
        // Without a # the find gives npos and substr keeps the whole line. A line holding only a
        // comment becomes empty and is skipped.
        text = Trim(text.substr(0, text.find('#')));
        if (text.empty()) return;
        if (text.front() == '[') return ReadSection(line, text);
        ReadRule(line, text);
    }

    EdgeTable Finish() {
        // Checking waits until here so that a line may name a layer or folder whose own line comes
        // further down.
        for (const Mention& mention : _mentions) {
            if (mention.layer.empty()) {
                if (!_layers.contains(mention.name)) {
                    Fail(mention.line, "layer " + mention.name + " has no line of its own in [layers]");
                }
            } else if (!_layers.at(mention.layer).folders.contains(mention.name)) {
                Fail(mention.line,
                     "folder " + mention.name + " has no line of its own in [" + mention.layer + "]");
            }
        }
        // The layers are moved out, so a parser can finish only once.
        return EdgeTable(std::move(_layers));
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw EdgeTableError(_fileName + ":" + std::to_string(line) + ": " + what);
    }

    void ReadSection(int line, std::string_view text) {
        // The closing bracket is cut off only when it is there, so that the check below can still
        // report a line that lacks it.
        const std::string name(Trim(text.substr(1, text.size() - 1 - (text.back() == ']' ? 1 : 0))));
        if (text.back() != ']' || Words(name).size() != 1) {
            Fail(line, "a section is written [layers] or [layer], as [engine]");
        }
        if (const auto seen = _sectionLines.find(name); seen != _sectionLines.end()) {
            Fail(line, "section [" + name + "] is already opened at line " + std::to_string(seen->second));
        }
        // As no section can be opened twice, opening a layer's section also closes [layers] for
        // good. The set of layers is then complete, which FolderPath needs to spot a folder that
        // belongs to an inner layer.
        if (name != LayersSection && !_sectionLines.contains(std::string(LayersSection))) {
            Fail(line, "[layers] has to come before the sections of single layers");
        }
        if (name != LayersSection && !_layers.contains(name)) {
            Fail(line, "section [" + name + "] names no layer of [layers]");
        }
        _sectionLines.emplace(name, line);
        _section = name;
    }

    void ReadRule(int line, std::string_view text) {
        const auto arrow = text.find(Arrow);
        if (arrow == std::string_view::npos) Fail(line, "expected `name -> names...`, found no ->");
        const std::string_view after = text.substr(arrow + Arrow.size());
        if (after.find(Arrow) != std::string_view::npos) Fail(line, "a line has one ->");
        const auto before = Words(text.substr(0, arrow));
        if (before.size() != 1)
            Fail(line, "expected one name before ->, found " + std::to_string(before.size()));
        if (!_section) Fail(line, "a line before any section; the table opens with [layers]");
        // The list may be empty: "core ->" declares core and allows it no further folders, which
        // still satisfies the check in Finish.
        const auto names = Words(after);
        if (*_section == LayersSection) return ReadLayerRule(line, before.front(), names);
        ReadFolderRule(line, before.front(), names);
    }

    void CheckName(int line, std::string_view name) const {
        if (name == "*") Fail(line, "* stands for every folder of a layer, in that layer's section");
        if (!IsFolderPath(name)) {
            Fail(line, "`" + std::string(name) +
                           "` is not a folder path (as engine/core: no . or .., no / at its ends)");
        }
    }

    void ReadLayerRule(int line, std::string_view name, const std::vector<std::string_view>& mayInclude) {
        CheckName(line, name);
        const std::string path(name);
        if (const auto seen = _ruleLines.find(path); seen != _ruleLines.end()) {
            Fail(line, "layer " + path + " already has its line, line " + std::to_string(seen->second));
        }
        _ruleLines.emplace(path, line);
        // Creates the layer even when nothing follows the arrow, so that other lines can name it
        // and a section can be opened for it.
        Layer& layer = _layers[path];
        layer.path = path;
        for (const std::string_view included : mayInclude) {
            CheckName(line, included);
            layer.mayInclude.emplace(included);
            _mentions.push_back({line, std::string(included), {}});
        }
    }

    void ReadFolderRule(int line, std::string_view name, const std::vector<std::string_view>& mayInclude) {
        // ReadSection has already refused a section whose name is no layer, so at() finds it.
        Layer& layer = _layers.at(*_section);
        const std::string path = FolderPath(line, layer, name);
        if (const auto seen = _ruleLines.find(path); seen != _ruleLines.end()) {
            Fail(line, "folder " + path + " already has its line, line " + std::to_string(seen->second));
        }
        _ruleLines.emplace(path, line);
        FolderRule& rule = layer.folders[path];
        for (const std::string_view included : mayInclude) {
            // The star is taken before FolderPath, whose CheckName would refuse it. Names beside
            // it are still checked and noted.
            if (included == "*") {
                rule.mayIncludeEveryFolder = true;
                continue;
            }
            const std::string includedPath = FolderPath(line, layer, included);
            rule.mayInclude.insert(includedPath);
            // The layer's path tells Finish to look among that layer's folders instead of among
            // the layers.
            _mentions.push_back({line, includedPath, layer.path});
        }
    }

    // The full path of a folder a layer's section names, which has to stay inside that layer.
    std::string FolderPath(int line, const Layer& layer, std::string_view name) const {
        CheckName(line, name);
        const std::string path = layer.path + "/" + std::string(name);
        for (const auto& [other, unused] : _layers) {
            // Only longer layer paths can lie inside this one, so the layer itself and those
            // around it are passed over. With layers engine and engine/backend, the name
            // backend/gl under [engine] gives engine/backend/gl and is refused.
            if (other.size() > layer.path.size() && IsWithin(path, other)) {
                Fail(line, path + " lies in the layer " + other + ", whose edges belong in [layers]");
            }
        }
        return path;
    }

    std::string _fileName;
    std::map<std::string, Layer> _layers;
    std::optional<std::string> _section;
    std::map<std::string, int> _sectionLines;
    // Layers and folders share this map by full path. They cannot clash, since FolderPath refuses
    // a path that is itself a layer.
    std::map<std::string, int> _ruleLines;
    std::vector<Mention> _mentions;
};

} // namespace

EdgeTable ParseEdgeTable(std::string_view text, const std::string& fileName) {
    Parser parser(fileName);
    int line = 0;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        parser.Read(++line, text.substr(0, end));
        // The last line may lack its newline; end + 1 would then pass the end of the text, further
        // than remove_prefix may go.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parser.Finish();
}

EdgeTable ReadEdgeTable(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string name = file.lexically_normal().generic_string();
    if (!stream) throw EdgeTableError(name + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    // The string from str() lives until the call returns, and the parser keeps its names as
    // strings of its own, so no view outlasts the text.
    return ParseEdgeTable(text.str(), name);
}

} // namespace Fendra::Tools
