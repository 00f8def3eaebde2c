#pragma once
// What the asset fuzz targets share: each input becomes one data file, "Fuzzed.json", in a copy of the
// game's assets folder (so that the names it refers to resolve as in the game), and is loaded as each
// asset type the target covers. Every load fails cleanly or succeeds; either way the assets are unloaded
// before the next input.

#include "engine/assets/Resources.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Fendra::Fuzzing {

// Made once per process, under the system's temp folder.
inline const std::filesystem::path& AssetFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fendra-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (made == nullptr) std::abort();
        const std::filesystem::path root(made);
        std::filesystem::copy(Engine::Resources::DefaultRoot(), root / "game",
                              std::filesystem::copy_options::recursive);
        std::ofstream(root / "Fuzzed.json") << "{}";
        Engine::Resources::SetRoot(root);
        return root;
    }();
    return folder;
}

template <class... Assets>
void LoadAs(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(AssetFolder() / "Fuzzed.json", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ((Engine::Resources::Load<Assets>("Fuzzed"), Engine::Resources::UnloadAll()), ...);
}

} // namespace Fendra::Fuzzing
