// The save store opening whatever file it finds: the input is the save file's bytes. Whatever they are,
// the store opens, and what it keeps can be changed, saved and opened again.

#include "engine/save/SqliteSaveStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fendra-fuzz-save-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (made == nullptr) std::abort();
        return std::filesystem::path(made);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const fs::path file = Folder() / "save.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    {
        auto store = Engine::SqliteSaveStore::Open(file);
        store->SetInt("CurrentContinuesLevelIndexStoreKey",
                      store->GetInt("CurrentContinuesLevelIndexStoreKey") + 1);
        store->Save();
    }
    auto reopened = Engine::SqliteSaveStore::Open(file);
    if (!reopened->IsPersistent()) std::abort();
    return 0;
}
