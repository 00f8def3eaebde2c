// Purchases and hand-skin progress in the real executable: written to the save file the moment they
// happen, so that a game killed right afterwards keeps them. The shop is on the start page; the skin
// card shows on the win page.

#include "engine/save/SqliteSaveStore.h"
#include "tests/app/TraceFile.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* HealthKey = "UpgradeValue_Store_KeyHealthPlayerMaxHealth";
constexpr const char* MoneyKey = "CurrentWalletValueMoney";
constexpr const char* NextSkinKey = "OceanGloveOceanSkin_Progression_Key";
// The health button of the shop on the headless screen (540×960, half the interface's reference).
constexpr const char* TapHealth = "tap 81 95";
// Starts a game at `at` seconds, wins it with the debug keys and reloads the level.
std::string WinAndReload(double at) {
    const auto line = [&](double offset, const char* command) {
        return std::to_string(at + offset) + " " + command + "\n";
    };
    return line(0.0, "key down LeftShift") + line(0.1, "press S") + line(0.3, "press W") +
           line(0.4, "key up LeftShift") + line(1.0, "reload");
}

class MetaProgressionRunTest : public ::testing::Test {
protected:
    std::filesystem::path Save() const { return folder / "save"; }
    std::filesystem::path TraceFile() const { return folder / "trace.jsonl"; }

    void SetMoney(int amount) const {
        std::filesystem::create_directories(Save());
        auto store = Engine::SqliteSaveStore::Open(Save() / "save.db");
        store->SetInt(MoneyKey, amount);
        ASSERT_TRUE(store->Save());
    }

    // Some of these runs are killed.
    std::vector<nlohmann::json> Trace(const std::string& type) const {
        return Fendra::Testing::ReadTraceFile(TraceFile(), type, true);
    }

    bool TraceHas(const std::string& type, const std::string& field, const std::string& value) const {
        for (const auto& line : Trace(type)) {
            if (line[field] == value) return true;
        }
        return false;
    }

    // Runs the game headless with `script` for a long time and kills it (SIGKILL) as soon as its trace
    // holds an "upgrade" line with `result`; false when that never came.
    bool RunAndKillAfter(const std::string& script, const std::string& result) const {
        const auto scriptFile = folder.Write("run.script", script);
        const std::vector<std::string> arguments = {
            FENDRA_EXECUTABLE, "--headless", "--seconds",          "3600",     "--save-dir",
            Save().string(),   "--trace",    TraceFile().string(), "--script", scriptFile.string()};
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            std::vector<char*> argv;
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool seen = false;
        while (!seen && std::chrono::steady_clock::now() < deadline) {
            seen = TraceHas("upgrade", "result", result);
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended by itself, status " << status;
        return seen;
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(MetaProgressionRunTest, APurchaseSurvivesAKillRightAfterIt) {
    SetMoney(10);
    ASSERT_TRUE(RunAndKillAfter(std::string("0.5 ") + TapHealth + "\n", "bought"));

    auto store = Engine::SqliteSaveStore::Open(Save() / "save.db");
    EXPECT_EQ(store->GetInt(HealthKey, -1), 1);
    EXPECT_EQ(store->GetInt(MoneyKey, -1), 0) << "a wallet holding exactly the price ends at 0, saved";
    const auto bought = Trace("upgrade");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["asset"], "Health");
    EXPECT_EQ(bought[0]["level"], 1);
    EXPECT_EQ(bought[0]["cost"], 10);
}

TEST_F(MetaProgressionRunTest, TheNextRunKeepsTheLevelAndTheFourthShowingOpensTheSkinWornByTheNextLevel) {
    SetMoney(10);
    ASSERT_TRUE(RunAndKillAfter(std::string("0.5 ") + TapHealth + "\n", "bought"));

    // With no coins left the button refuses at level 1's price; each win shows the card.
    std::string script;
    for (int win = 0; win < 5; ++win) script += WinAndReload(0.5 + 2.5 * win);
    ASSERT_TRUE(RunAndKillAfter(script + "14 " + TapHealth + "\n", "no_money"));
    auto store = Engine::SqliteSaveStore::Open(Save() / "save.db");
    EXPECT_EQ(store->GetFloat(NextSkinKey, -1.0f), 1.0f) << "the fourth showing opened it, saved at once";
    const auto refused = Trace("upgrade");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]["level"], 1);
    EXPECT_EQ(refused[0]["cost"], 20);
    ASSERT_EQ(Trace("notification").size(), 1u);
    EXPECT_EQ(Trace("notification")[0]["text"], "No Enough Money");

    std::vector<std::string> showings;
    for (const auto& line : Trace("skin")) {
        showings.push_back(line["skin"].get<std::string>() + " " + line["progression"].dump() + " " +
                           line["open"].dump());
    }
    EXPECT_EQ(showings, (std::vector<std::string>{"OceanGlove 0.25 false", "OceanGlove 0.5 false",
                                                  "OceanGlove 0.75 false", "OceanGlove 1.0 true",
                                                  "JungleGlove 0.25 false"}));
}

} // namespace
