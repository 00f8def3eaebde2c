// An identifier renamed in a data file changes the key its asset's saved value is read under: the game,
// through the real executable and a real save file, names the file, the new key and the old one once, and
// leaves the old value where it is.

#include "engine/assets/Resources.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game twice over a private copy of the assets, once with the health upgrade's id left as
// "Player" and once as "Hero". Before each run a store is seeded with a level of 3 under OldKey,
// then closed. The run's output is searched for the warning, and the save is opened again to read
// the old level. The "Player" case is the control: its key comes out equal to OldKey.
constexpr const char* OldKey = "UpgradeValue_Store_KeyHealthPlayerMaxHealth";

// Counts matches that do not overlap. `part` must not be empty, or the search would stay at the
// same position forever.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(RenamedSavedKeyRunTest, AHealthUpgradeWhoseIdWasRenamedIsWarnedOfOnceAndItsOldLevelKept) {
    const struct {
        const char* id;
        bool warned;
    } cases[] = {
        {"Player", false},
        {"Hero", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Fendra::Testing::TempFolder folder;
        const fs::path assets = folder / "assets";
        fs::copy(Engine::Resources::DefaultRoot(), assets, fs::copy_options::recursive);
        const fs::path upgrade = folder.Write(
            "assets/upgrades/Health.json",
            std::string(R"({"type": "UpgradeValue", "id": ")") + c.id +
                R"(", "upgradeName": "MaxHealth", "startAmount": 100, "addAmountPerLevel": 20})");
        const fs::path save = folder / "save" / std::string(Engine::SaveFileName);
        {
            // The inner scope destroys this store before the game opens the same file.
            auto store = Engine::SqliteSaveStore::Open(save);
            store->SetInt(OldKey, 3);
            store->SetInt("CurrentWalletValueMoney", 40);
            ASSERT_TRUE(store->Save());
        }

        const Fendra::Testing::RunResult run =
            Fendra::Testing::RunCommand(std::string(FENDRA_EXECUTABLE) + " --headless --frames 2 --assets " +
                                        assets.string() + " --save-dir " + save.parent_path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;

        const std::string warning = upgrade.string() + ": saved key \"UpgradeValue_Store_KeyHealth" + c.id +
                                    "MaxHealth\" is new; the save holds \"" + OldKey +
                                    "\", which no asset reads. Was its identifier renamed? The old value "
                                    "stays saved under its old key";
        EXPECT_EQ(Count(run.output, warning), c.warned ? 1u : 0u) << run.output;
        // The looser phrase also catches a warning worded differently or about another key, such
        // as the wallet's seeded above.
        EXPECT_EQ(Count(run.output, "saved key"), c.warned ? 1u : 0u) << "the wallet's key is its own";
        // Read after the game has exited, so anything the run itself saved is included.
        EXPECT_EQ(Engine::SqliteSaveStore::Open(save)->GetInt(OldKey), 3) << "the old level is never lost";
    }
}

} // namespace
