/*
 * Turns the parsed options into the folders, stores and scenes a run needs. The save store and the
 * analytics outbox find their folder through the same helper, so both files lie side by side. A
 * bad asset folder or a refused save lock comes back as false or null with the error text filled
 * in.
 */
#include "app/GameSetup.h"

#include "engine/analytics/SqliteAnalyticsOutbox.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/scenes/CapturePointer.h"
#include "game/scenes/DebugPanel.h"
#include "game/scenes/GameScenes.h"

#include <system_error>

namespace Fendra::App {
namespace {

std::filesystem::path SaveFolder(const RunOptions& options) {
    return options.saveFolder.value_or(Engine::DefaultSaveFolder());
}

} // namespace

bool UseAssetsFolder(const RunOptions& options, std::string& error) {
    if (!options.assetsFolder) return true;
    std::error_code ignored;
    // With an error code passed in, a path that cannot be examined yields false instead of an
    // exception, so it is refused like a missing folder.
    if (!std::filesystem::is_directory(*options.assetsFolder, ignored)) {
        error =
            "the asset folder '" + options.assetsFolder->string() + "' " +
            (std::filesystem::exists(*options.assetsFolder, ignored) ? "is not a folder" : "does not exist");
        return false;
    }
    Engine::Resources::SetRoot(*options.assetsFolder);
    return true;
}

std::unique_ptr<Engine::ISaveStore> OpenSaveStore(const RunOptions& options, std::string& error) {
    const std::filesystem::path file = SaveFolder(options) / Engine::SaveFileName;
    // The lock comes before the database: a folder held elsewhere is refused before SQLite opens
    // the file. The store then owns the lock.
    std::unique_ptr<Engine::SaveFolderLock> lock = Engine::SaveFolderLock::Acquire(file, error);
    if (!lock) return nullptr;
    return Engine::SqliteSaveStore::Open(file, std::move(lock));
}

std::unique_ptr<Engine::IAnalyticsSink> OpenAnalyticsOutbox(const RunOptions& options) {
    return Engine::SqliteAnalyticsOutbox::Open(SaveFolder(options) / Engine::AnalyticsOutboxFileName);
}

void LoadGameScenes(Engine::Runtime& runtime, const RunOptions& options) {
    Scenes::ShowDebugPanel(options.debugPanel);
    Scenes::AddGameScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(0);
}

void AddCapturePointer(Engine::Runtime& runtime, const RunOptions& options) {
    if (options.capturePointer) Scenes::BuildCapturePointer(runtime.Scenes().PersistentScene());
}

} // namespace Fendra::App
