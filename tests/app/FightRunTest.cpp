// A fight in the real executable, played by a script: the first tap starts the game and throws a
// punch that connects, with its sounds, and the coins it earns are in the save file after the next save.

#include "engine/save/SqliteSaveStore.h"
#include "tests/app/TraceFile.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

class FightRunTest : public ::testing::Test {
protected:
    std::vector<nlohmann::json> Trace(const std::string& type) const {
        return Fendra::Testing::ReadTraceFile(folder / "trace.jsonl", type);
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(FightRunTest, ATapStartsTheGameAndAConnectingPunchPaysCoinsThatTheNextSaveKeeps) {
    // The middle of the headless screen (540×960) is the fight: no interface lies there.
    const auto script = folder.Write("fight.script", "1.0 tap 270 600\n2.0 focus lost\n2.5 quit\n");
    const Fendra::Testing::RunResult run = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --save-dir " + (folder / "save").string() +
        " --trace " + (folder / "trace.jsonl").string() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto states = Trace("game_state");
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0]["state"], "GameState_InGame");
    EXPECT_EQ(states[0]["previous"], "GameState_PreGame");

    const auto punches = Trace("punch");
    ASSERT_EQ(punches.size(), 1u);
    EXPECT_EQ(punches[0]["hand"], "Left");
    EXPECT_EQ(punches[0]["forced"], false);
    EXPECT_GE(punches[0]["frame"], states[0]["frame"]);

    const auto impacts = Trace("punch_impact");
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0]["connected"], true);
    const int reward = impacts[0]["reward"];
    EXPECT_GT(reward, 0);
    const auto taken = Trace("damage_taken");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["fighter"], "Enemy");
    EXPECT_EQ(taken[0]["actual"], impacts[0]["actual"]);

    // Heard in order: the game's start, the punch's rush of air, its landing; then, with the focus gone,
    // every sound is held.
    std::vector<std::string> heard;
    for (const auto& sound : Trace("sound")) {
        if (sound["object"] == "Effects") heard.push_back(sound["clip"]);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"StartGameClip", "PunchWhooshClip", "PunchImpactClip"}));
    const auto audio = Trace("audio");
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0]["suspended"], true);

    bool savedAfterThePunch = false;
    for (const auto& save : Trace("save")) {
        const std::string written = save["written"];
        if (save["frame"] > impacts[0]["frame"] &&
            written.find("CurrentWalletValueMoney") != std::string::npos)
            savedAfterThePunch = true;
    }
    EXPECT_TRUE(savedAfterThePunch);
    const auto store = Engine::SqliteSaveStore::Open(folder / "save" / Engine::SaveFileName);
    EXPECT_EQ(store->GetInt("CurrentWalletValueMoney", -1), reward);
}

} // namespace
