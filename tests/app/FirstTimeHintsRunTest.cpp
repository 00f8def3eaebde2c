// The first-time hints in the real executable with its SQLite save: a first run teaches each hint once
// and writes it to the save file; a second run with the same save folder shows none.

#include "engine/save/SqliteSaveStore.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// The first tap starts the fight; with seed 3 the enemy warns at 2.5 s and super-punches at 5.7 s.
constexpr const char* FightScript = "1.0 tap 270 600\n";

class FirstTimeHintsRunTest : public ::testing::Test {
protected:
    // The texts of the hints a twelve-second fight showed, and how many warnings the enemy gave.
    std::pair<std::vector<std::string>, int> Fight() const {
        const auto script = folder.Write("fight.script", FightScript);
        const auto trace = folder / "run.trace";
        const auto result = Fendra::Testing::RunCommand(
            std::string(FENDRA_EXECUTABLE) + " --headless --seconds 12 --seed 3 --script " + script.string() +
            " --trace " + trace.string() + " --save-dir " + Save().string());
        EXPECT_EQ(result.exitCode, 0) << result.output;
        std::vector<std::string> hints;
        int warnings = 0;
        std::ifstream in(trace);
        for (std::string text; std::getline(in, text);) {
            const nlohmann::json line = nlohmann::json::parse(text);
            if (line["type"] == "hint") hints.push_back(line["text"]);
            if (line["type"] == "enemy_attack" && line["phase"] == "Alarm") ++warnings;
        }
        return {hints, warnings};
    }

    std::filesystem::path Save() const { return folder / "save"; }

    Fendra::Testing::TempFolder folder;
};

TEST_F(FirstTimeHintsRunTest, TheFirstRunTeachesEachHintOnceAndTheNextRunWithTheSameSaveShowsNone) {
    const auto [first, firstWarnings] = Fight();
    EXPECT_EQ(first, (std::vector<std::string>{"Tap to punch", "\u00ab Dodge! \u00bb", "Tap in the zone!"}));
    EXPECT_GE(firstWarnings, 2) << "the dodge hint came once although the enemy warned again";
    {
        auto store = Engine::SqliteSaveStore::Open(Save() / "save.db");
        ASSERT_TRUE(store);
        for (const char* key : {"SaveItemKeyBoolHintTapToPunchSeen", "SaveItemKeyBoolHintDodgeSeen",
                                "SaveItemKeyBoolHintTimingZoneSeen"})
            EXPECT_TRUE(store->GetBool(key, false)) << key;
    }

    const auto [second, secondWarnings] = Fight();
    EXPECT_EQ(second, std::vector<std::string>{});
    EXPECT_GE(secondWarnings, 2) << "the second run fought as the first did";
}

} // namespace
