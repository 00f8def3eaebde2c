#pragma once
// Finds data files by name and owns the assets loaded from them.
//
// Every *.json file below the root is known by its file name without ".json"; names are unique across
// the whole tree, wherever a file sits. The tree is indexed at the first lookup after SetRoot, so files
// added later are found once SetRoot is called again. Until SetRoot is called the root is DefaultRoot.
//
// Load<T> returns the cached asset when the name was loaded before, so every caller shares one object,
// which lives until UnloadAll. A name with no file returns nullptr without a word, leaving it to the
// caller to decide whether that matters. Any fault of the file returns nullptr after one error line
// naming it; failures are not remembered, so a fixed file loads on the next attempt.
//
// Pictures for the interface are PNG files below the root's "sprites" folder, known by their file
// name without ".png" in a namespace of their own; the same index finds them.
//
// Main thread only.

#include "engine/assets/DataAsset.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Resources {
public:
    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();
    // The game's own assets folder in the source tree the build came from, or "assets" when the build
    // names none.
    static std::filesystem::path DefaultRoot();

    template <class T>
    static T* Load(std::string_view name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "Resources::Load needs a DataAsset");
        static_assert(std::is_same_v<decltype(T::AssetType), const std::string_view>,
                      "a data asset declares static constexpr std::string_view AssetType");
        Factory make = []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); };
        return static_cast<T*>(LoadAsset(name, T::AssetType, make));
    }

    // Frees every loaded asset; pointers handed out before are dangling afterwards.
    static void UnloadAll();

    // The file holding `name`, for loaders of other formats. A name two files share logs an error
    // naming both and has no path.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    // The name of the folder below the root that holds the pictures.
    static constexpr std::string_view SpriteFolder = "sprites";
    // The PNG file of the picture `name`; as PathOf, a name two files share has none.
    static std::optional<std::filesystem::path> SpritePathOf(std::string_view name);
    // Every picture's name, sorted.
    static std::vector<std::string> SpriteNames();

private:
    using Factory = std::unique_ptr<DataAsset> (*)();
    static DataAsset* LoadAsset(std::string_view name, std::string_view type, Factory make);
};

} // namespace Engine
