/*
 * Walks the folder of each layer below the root and gathers its .cpp and .h files into one list of
 * paths.
 */
#include "tools/includes/SourceTree.h"

#include <set>

namespace Fendra::Tools {
namespace {

bool IsSource(const std::filesystem::path& file) {
    const auto extension = file.extension();
    return extension == ".cpp" || extension == ".h";
}

} // namespace

std::vector<std::string> SourceFilesOf(const std::filesystem::path& root, const EdgeTable& table) {
    // Layers inside layers are walked twice; the set keeps each file once.
    std::set<std::string> files;
    for (const auto& [path, layer] : table.Layers()) {
        const std::filesystem::path folder = root / path;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                // Works on the text of the paths alone: root `src` and file `src/engine/core/A.h`
                // give `engine/core/A.h`, with '/' on Windows too.
                files.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    // A set iterates in sorted order, which orders the result.
    return {files.begin(), files.end()};
}

} // namespace Fendra::Tools
