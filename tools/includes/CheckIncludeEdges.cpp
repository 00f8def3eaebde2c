// Checks that every include of a source tree makes an edge that the tree's table allows:
//
//     check_include_edges cmake/IncludeEdges.txt .
//
// prints each include that does not, as `file:line: include "x" makes the edge a -> b, which TABLE does
// not allow`, and exits with 1 when there is one, with 2 when the table or a file cannot be read.

#include "tools/includes/EdgeTableReader.h"
#include "tools/includes/QuotedIncludes.h"
#include "tools/includes/SourceTree.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

using namespace Fendra::Tools;

std::string FolderOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// Prints what the file's includes break and counts them.
int CheckFile(const EdgeTable& table, const std::string& tableName, const std::filesystem::path& root,
              const std::string& file) {
    const std::string shownFile = (root / file).lexically_normal().generic_string();
    std::ifstream source(root / file, std::ios::binary);
    if (!source) throw std::runtime_error(shownFile + ": cannot be read");
    const std::string folder = FolderOf(file);
    int broken = 0;
    for (const QuotedInclude& include : QuotedIncludesOf(source)) {
        const std::string includedFolder = FolderOf(include.path);
        const std::string where =
            shownFile + ":" + std::to_string(include.line) + ": include \"" + include.path + "\"";
        if (!table.LayerOf(includedFolder)) {
            std::cout << where << " names a file in no layer of " << tableName
                      << " (includes name files by their paths from the root)\n";
            ++broken;
            continue;
        }
        const Edge edge = table.EdgeBetween(folder, includedFolder);
        if (table.Allows(edge)) continue;
        std::cout << where << " makes the edge " << edge.from << " -> " << edge.to << ", which " << tableName
                  << " does not allow\n";
        ++broken;
    }
    return broken;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: check_include_edges TABLE ROOT\n";
        return 2;
    }
    const std::filesystem::path tablePath = argv[1];
    const std::filesystem::path root = argv[2];
    const std::string tableName = tablePath.lexically_normal().generic_string();
    try {
        const EdgeTable table = ReadEdgeTable(tablePath);
        int broken = 0;
        for (const std::string& file : SourceFilesOf(root, table))
            broken += CheckFile(table, tableName, root, file);
        if (broken == 0) return 0;
        std::cerr << broken << (broken == 1 ? " include makes an edge " : " includes make edges ")
                  << tableName << " does not allow\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
}
