#pragma once
// Plays the real game headless on a save folder of its own, with an input script and a trace: through
// the fendra executable, or in this process (the same runner the executable uses) when a test must look
// at the objects of the running game. Reads back the trace, the SQLite save file and the analytics
// outbox beside it.

#include "app/HeadlessRunner.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/app/OutboxRows.h"
#include "tests/app/TraceFile.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace Fendra::Testing {

// Screen points of the headless screen (540×960, half the interface's reference), from the bottom left.
namespace Screen {
inline constexpr const char* Fight = "270 600";       // the middle of the fight, where no interface lies
inline constexpr const char* NextLevel = "270 247.5"; // the win page's button
inline constexpr const char* Retry = "270 507.5";     // the lose page's button
inline constexpr const char* Resume = "270 540";      // the pause page's button
inline constexpr const char* ShopHealth = "81 95";    // the shop along the start, win and lose pages
inline constexpr const char* ShopStamina = "333 95";
} // namespace Screen

inline constexpr const char* MoneyKey = "CurrentWalletValueMoney";
inline constexpr const char* LevelKey = "CurrentLevelIndexStoreKey";
inline constexpr const char* ContinuesLevelKey = "CurrentContinuesLevelIndexStoreKey";
inline constexpr const char* FirstSkinToOpenKey = "OceanGloveOceanSkin_Progression_Key";

// Script lines `at` seconds in: a tap, and a debug key pressed with the left Shift held.
inline std::string TapAt(double at, const char* point) {
    std::ostringstream line;
    line << at << " tap " << point << "\n";
    return line.str();
}
inline std::string DebugKeyAt(double at, const char* key) {
    std::ostringstream lines;
    lines << at << " key down LeftShift\n"
          << at + 0.05 << " press " << key << "\n"
          << at + 0.1 << " key up LeftShift\n";
    return lines.str();
}

class GameRunTest : public ::testing::Test {
protected:
    std::filesystem::path SaveFolder() const { return folder / "save"; }
    std::filesystem::path TraceFile() const { return folder / "trace.jsonl"; }

    // Runs the executable headless with `script` for `seconds` of game time; the run must end well.
    RunResult Play(const std::string& script, double seconds, const std::string& extraArguments = "") const {
        const auto scriptFile = folder.Write("run.script", script);
        std::ostringstream command;
        command << FENDRA_EXECUTABLE << " --headless --save-dir " << SaveFolder() << " --trace "
                << TraceFile() << " --script " << scriptFile << " --seconds " << seconds << " "
                << extraArguments;
        RunResult run = RunCommand(command.str());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run;
    }

    // The same run in this process, stepped by the test; the run's end (and its quit save) comes when
    // the runner goes.
    std::unique_ptr<App::HeadlessRunner> Start(const std::string& script) const {
        App::RunOptions options;
        options.headless = true;
        options.saveFolder = SaveFolder();
        options.traceFile = TraceFile();
        options.scriptFile = folder.Write("run.script", script);
        auto runner = std::make_unique<App::HeadlessRunner>(options);
        EXPECT_EQ(runner->Error(), "");
        return runner;
    }
    static void StepUntil(App::HeadlessRunner& runner, double seconds) {
        while (runner.GetRuntime().Clock().unscaledTime + 1e-9 < seconds && runner.Step()) {
        }
    }

    // The trace's lines of `type` (every line for an empty type). A killed run may leave its last line
    // half written, which is passed over.
    std::vector<nlohmann::json> Trace(const std::string& type = "") const {
        return ReadTraceFile(TraceFile(), type, true);
    }

    std::unique_ptr<Engine::SqliteSaveStore> Store() const {
        std::filesystem::create_directories(SaveFolder());
        return Engine::SqliteSaveStore::Open(SaveFolder() / Engine::SaveFileName);
    }

    // The outbox's rows in order, each "status name".
    std::vector<std::string> OutboxRows() const { return Testing::OutboxRows(SaveFolder() / "analytics.db"); }

    TempFolder folder;
};

} // namespace Fendra::Testing
