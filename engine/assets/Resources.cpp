/*
 * Turns a bare asset name into one shared object. A lookup goes through IndexedState, which walks
 * the asset tree on the first call after a root is set and maps names to paths. LoadAsset then
 * finds that path among the loaded assets, or parses the file, checks its type, builds the object
 * through the caller's factory and lets it read itself. That read may come back into LoadAsset for
 * other assets. Everything shares one ResourceState, whose parts live separately: SetRoot outdates
 * the index, UnloadAll drops the assets.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/JsonFile.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct LoadedAsset {
    std::unique_ptr<DataAsset> asset;
    // Compared before the pointer is handed out, since Load casts it to T without a check of its
    // own.
    std::string type;
};

using FileIndex = std::map<std::string, std::vector<fs::path>, std::less<>>;

struct ResourceState {
    fs::path root;
    bool indexed = false;
    // Each name keeps all its paths, so a duplicate is reported in full at lookup instead of one
    // file hiding another.
    FileIndex files;
    FileIndex sprites;
    // Keyed by path rather than name, because SetRoot leaves loaded assets in place and a new root
    // may reuse their names.
    std::map<fs::path, LoadedAsset> loaded;
    // Files whose Read is running, so an asset that (through others) loads itself fails instead of
    // recursing until the stack runs out.
    std::set<fs::path> reading;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Every file below `folder` whose name ends in `extension`, by name without it.
FileIndex IndexFiles(const fs::path& folder, std::string_view extension) {
    FileIndex index;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& file = it->path();
        std::error_code typeError;
        // The match is exact and only the last extension goes: "a.b.json" is indexed as "a.b",
        // while "a.JSON" is skipped. A file whose type cannot be told is passed over without
        // ending the walk.
        if (file.extension() != extension || !it->is_regular_file(typeError)) continue;
        index[file.stem().string()].push_back(file);
    }
    if (error) Debug::LogWarning("Resources: indexing " + folder.string() + " stopped: " + error.message());
    // Directory order varies between file systems; sorting keeps duplicate reports stable.
    for (auto& [name, paths] : index) std::sort(paths.begin(), paths.end());
    return index;
}

void Index(ResourceState& state, const fs::path& root) {
    state.files.clear();
    state.sprites.clear();
    // Set before the folder is checked, so a missing root warns once and not at every lookup.
    state.indexed = true;
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        Debug::LogWarning("Resources: the asset folder " + root.string() + " does not exist");
        return;
    }
    state.files = IndexFiles(root, ".json");
    const fs::path sprites = root / Resources::SpriteFolder;
    // The pictures are optional, so a root without this folder gives an empty index and no
    // warning.
    if (fs::is_directory(sprites, error)) state.sprites = IndexFiles(sprites, ".png");
}

ResourceState& IndexedState() {
    ResourceState& state = State();
    if (!state.indexed) Index(state, Resources::Root());
    return state;
}

std::optional<fs::path> OnlyPathOf(const FileIndex& index, std::string_view name) {
    const auto found = index.find(name);
    if (found == index.end()) return std::nullopt;
    const std::vector<fs::path>& paths = found->second;
    if (paths.size() > 1) {
        std::string list;
        for (const fs::path& path : paths) list += (list.empty() ? "" : ", ") + path.string();
        Debug::LogError("Resources: the name \"" + std::string(name) +
                        "\" is used by several files: " + list);
        return std::nullopt;
    }
    return paths.front();
}

void CheckType(const AssetReader& reader, std::string_view type) {
    const std::string expected = "\"" + std::string(type) + "\"";
    if (!reader.Has("type")) reader.Fail("type", "missing, expected " + expected);
    const std::string actual = reader.String("type", {});
    if (actual != type) reader.Fail("type", "expected " + expected + ", got \"" + actual + "\"");
}

// Ties a file's entry in the reading set to a scope, so it goes even when Read throws. An entry
// left behind would make every later load of that file look circular.
class ReadingMark {
public:
    ReadingMark(std::set<fs::path>& reading, const fs::path& file) : _reading(reading), _file(file) {
        _reading.insert(_file);
    }
    ~ReadingMark() { _reading.erase(_file); }
    ReadingMark(const ReadingMark&) = delete;
    ReadingMark& operator=(const ReadingMark&) = delete;

private:
    std::set<fs::path>& _reading;
    fs::path _file;
};

} // namespace

fs::path Resources::DefaultRoot() {
#ifdef FENDRA_DEFAULT_ASSETS_DIR
    return FENDRA_DEFAULT_ASSETS_DIR;
#else
    return "assets";
#endif
}

void Resources::SetRoot(const fs::path& folder) {
    ResourceState& state = State();
    state.root = folder;
    state.indexed = false;
}

const fs::path& Resources::Root() {
    ResourceState& state = State();
    // An empty root counts as unset, so SetRoot with an empty path also leads back to the default.
    if (state.root.empty()) state.root = DefaultRoot();
    return state.root;
}

void Resources::UnloadAll() { State().loaded.clear(); }

std::optional<fs::path> Resources::PathOf(std::string_view name) {
    return OnlyPathOf(IndexedState().files, name);
}

std::optional<fs::path> Resources::SpritePathOf(std::string_view name) {
    return OnlyPathOf(IndexedState().sprites, name);
}

std::vector<std::string> Resources::SpriteNames() {
    std::vector<std::string> names;
    for (const auto& [name, paths] : IndexedState().sprites) names.push_back(name);
    return names;
}

DataAsset* Resources::LoadAsset(std::string_view name, std::string_view type, Factory make) {
    const std::optional<fs::path> file = PathOf(name);
    if (!file) return nullptr;
    ResourceState& state = State();
    if (const auto found = state.loaded.find(*file); found != state.loaded.end()) {
        if (found->second.type == type) return found->second.asset.get();
        Debug::LogError(file->string() + ": loaded as " + found->second.type + ", asked for as " +
                        std::string(type));
        return nullptr;
    }
    // The asset joins the loaded ones only after its Read, so a cycle is not caught by the lookup
    // above. If A reads B and B asks for A, A's path is still in the set and B gets null.
    if (state.reading.contains(*file)) {
        Debug::LogError(file->string() + ": circular reference, loaded again while it is being read");
        return nullptr;
    }
    nlohmann::json document;
    if (!ReadJsonFile(*file, document)) return nullptr;
    std::unique_ptr<DataAsset> asset;
    try {
        const AssetReader reader(document, file->string());
        CheckType(reader, type);
        asset = make();
        // Name and file are filled in before Read, so the asset can already use them there.
        asset->_name = std::string(name);
        asset->_file = file->string();
        const ReadingMark mark(state.reading, *file);
        asset->Read(reader);
        reader.WarnUnknownKeys();
    } catch (const AssetError& error) {
        Debug::LogError(error.what());
        return nullptr;
    }
    DataAsset* result = asset.get();
    // Reached only when nothing failed, so a half-read asset is never cached.
    state.loaded[*file] = {std::move(asset), std::string(type)};
    return result;
}

} // namespace Engine
