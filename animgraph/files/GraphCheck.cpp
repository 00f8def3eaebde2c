/*
 * Loads a graph through the plain loaders, then logs one warning for each callback problem found.
 * Only a failed load gives an empty result; a name mismatch still hands back the graph. The
 * by-path entry takes its names from the caller, while the by-name entry fetches the names asset
 * itself, after the graph has shown that it needs them.
 */
#include "animgraph/files/GraphCheck.h"

#include "animgraph/files/GraphFile.h"
#include "engine/log/Debug.h"

namespace Kinetra::Files {

std::optional<Core::LoadedGraph> LoadCheckedGraphFile(const std::filesystem::path& path,
                                                      const CallbackNames& names) {
    std::optional<Core::LoadedGraph> loaded = LoadGraphFile(path);
    if (!loaded) return loaded;
    for (const std::string& problem : CheckCallbackNames(loaded->graph, loaded->file, names))
        Engine::Debug::LogWarning(problem);
    return loaded;
}

std::optional<Core::LoadedGraph> LoadCheckedGraphAsset(std::string_view name) {
    std::optional<Core::LoadedGraph> loaded = LoadGraphAsset(name);
    if (!loaded) return loaded;
    // A graph with no callback needs no names, and a program without the names file loses only the check.
    bool hasActions = false;
    for (const auto& node : loaded->graph.nodes) {
        if (node->Kind() == "EventCallbackNode") hasActions = true;
    }
    if (!hasActions) return loaded;
    // When there are no names, LoadCallbackNamesAsset has already logged its error line.
    if (const std::optional<CallbackNames> names = LoadCallbackNamesAsset()) {
        for (const std::string& problem : CheckCallbackNames(loaded->graph, loaded->file, *names))
            Engine::Debug::LogWarning(problem);
    }
    return loaded;
}

} // namespace Kinetra::Files
