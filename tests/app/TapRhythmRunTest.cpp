// Taps at a steady rhythm and taps as fast as a finger goes, through level 1 in the real executable,
// counted on the trace: every tap over the fight either throws a punch or is refused with its reason; a
// steady tapper keeps punching, a spammer overheats, and a larger gauge lets a flurry last longer.

#include "engine/save/SqliteSaveStore.h"
#include "tests/app/TraceFile.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The middle of the headless screen (540×960), where no interface lies.
constexpr const char* Fight = "270 600";
constexpr const char* StaminaLevelKey = "UpgradeValue_Store_KeyStaminaPlayerMaxStamina";

// What the taps of level 1 came to, from its start to its end.
struct LevelTaps {
    int taps = 0;
    int punches = 0;
    std::map<std::string, int> refused;
    // The longest time without a normal punch, from the start or the punch before.
    double longestWait = 0.0;
    double firstOverheat = -1.0;
    bool won = false;
};

class TapRhythmRunTest : public ::testing::Test {
protected:
    // Taps every `interval` seconds from 1 s on, for at most `seconds`, over a fresh save with the stamina
    // upgrade at `staminaLevel`.
    LevelTaps Tap(double interval, double seconds, int staminaLevel = 0) {
        std::filesystem::remove_all(folder / "save");
        std::filesystem::create_directories(folder / "save");
        {
            auto store = Engine::SqliteSaveStore::Open(folder / "save" / Engine::SaveFileName);
            store->SetInt(StaminaLevelKey, staminaLevel);
            store->Save();
        }
        std::ostringstream script;
        for (double at = 1.0; at < seconds; at += interval) script << at << " tap " << Fight << "\n";
        const auto file = folder.Write("taps.script", script.str());
        const auto run = Fendra::Testing::RunCommand(
            std::string(FENDRA_EXECUTABLE) + " --headless --save-dir " + (folder / "save").string() +
            " --trace " + (folder / "trace.jsonl").string() + " --script " + file.string() + " --seconds " +
            std::to_string(seconds));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return LevelOne();
    }

    LevelTaps LevelOne() const {
        LevelTaps level;
        double start = -1.0, lastPunch = 0.0;
        for (const auto& line : Fendra::Testing::ReadTraceFile(folder / "trace.jsonl")) {
            const double time = line["time"];
            const std::string type = line["type"];
            if (type == "game_state" && start < 0.0 && line["state"] == "GameState_InGame") {
                start = lastPunch = time;
                // Its tap, whose lift started the fight, came just before.
                level.taps = 1;
                continue;
            }
            if (start < 0.0) continue;
            if (type == "game_state") {
                level.won = line["state"] == "GameState_WinGame";
                break;
            }
            if (type == "input" && line["event"] == "pointer_up") ++level.taps;
            if (type == "punch" && line["forced"] == false) {
                ++level.punches;
                level.longestWait = std::max(level.longestWait, time - lastPunch);
                lastPunch = time;
            }
            if (type == "tap_refused") {
                ++level.refused[line["reason"]];
                if (line["reason"] == "overheated" && level.firstOverheat < 0.0)
                    level.firstOverheat = time - start;
            }
        }
        return level;
    }

    int HintsShown(const std::string& text) const {
        int shown = 0;
        for (const auto& hint : Fendra::Testing::ReadTraceFile(folder / "trace.jsonl", "hint"))
            shown += hint["text"] == text;
        return shown;
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(TapRhythmRunTest, EveryTapOverTheFightThrowsAPunchOrIsRefusedWithItsReason) {
    for (const double interval : {0.4, 0.12}) {
        SCOPED_TRACE(interval);
        const LevelTaps level = Tap(interval, 60.0);
        int refused = 0;
        for (const auto& [reason, count] : level.refused) refused += count;
        EXPECT_GT(level.taps, 20);
        EXPECT_EQ(level.punches + refused, level.taps);
    }
}

TEST_F(TapRhythmRunTest, ASteadyTapperKeepsPunchingWhileASpammerOverheatsAndIsTold) {
    const LevelTaps steady = Tap(0.4, 60.0);
    EXPECT_TRUE(steady.won);
    EXPECT_GE(2 * steady.punches, steady.taps) << "at least half of the taps punch";
    EXPECT_LE(steady.longestWait, 3.0) << "never three seconds without a punch";
    EXPECT_EQ(steady.refused.count("overheated"), 0u);
    EXPECT_EQ(HintsShown("Overheated! Wait for it to cool"), 0);

    const LevelTaps spammer = Tap(0.12, 60.0);
    EXPECT_GT(spammer.refused.count("overheated") ? spammer.refused.at("overheated") : 0, 10);
    EXPECT_GT(spammer.refused.count("too_early") ? spammer.refused.at("too_early") : 0, 10)
        << "taps faster than a punch";
    EXPECT_EQ(HintsShown("Overheated! Wait for it to cool"), 1) << "once per install";
}

TEST_F(TapRhythmRunTest, TheStaminaUpgradeLetsAFlurryLastLonger) {
    const LevelTaps plain = Tap(0.12, 20.0);
    const LevelTaps upgraded = Tap(0.12, 20.0, 5);
    ASSERT_GT(plain.firstOverheat, 0.0);
    ASSERT_GT(upgraded.firstOverheat, 0.0);
    EXPECT_GT(upgraded.firstOverheat, plain.firstOverheat + 1.0);
}

} // namespace
