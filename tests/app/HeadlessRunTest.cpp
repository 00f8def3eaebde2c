// Runs the fendra executable headless and checks what it prints, writes and exits with.

#include "tests/app/TraceFile.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using ::testing::HasSubstr;

namespace {

using Fendra::Testing::RunResult;

// The arguments go into the command line as they stand, without quoting, after the path of the
// executable and one space. What comes back holds the exit code and the printed text, which the
// tests check separately.
RunResult RunFendra(const std::string& arguments) {
    return Fendra::Testing::RunCommand(std::string(FENDRA_EXECUTABLE) + " " + arguments);
}

// Keeps the trace's own order, so a test can compare the result with a whole expected list and
// catch a missing, extra or misplaced line at once. Each trace line must have a "type", and each
// line of the wanted type must hold `field` as a string: the lines are const, so nlohmann's
// operator[] cannot add a missing key, and get<std::string>() throws on another kind of value.
std::vector<std::string> OfType(const std::vector<nlohmann::json>& trace, const std::string& type,
                                const std::string& field) {
    std::vector<std::string> values;
    for (const auto& line : trace) {
        if (line["type"] == type) values.push_back(line[field].get<std::string>());
    }
    return values;
}

// googletest builds a new fixture object for each TEST_F, so no test meets the save or the trace
// of another.
class HeadlessRunTest : public ::testing::Test {
protected:
    // The paths are the same at every call within one test: a test that runs the game several
    // times with these arguments, as the settings cases do, starts each later run on the save
    // folder the earlier one used.
    std::string Common() const {
        return "--headless --save-dir " + (folder / "save").string() + " --trace " +
               (folder / "trace.jsonl").string();
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(HeadlessRunTest, EveryFocusLossAndTheQuitSaveAndRaiseTheSaveAction) {
    // Two losses, one return and a quit: the three expected saves come from 0.1, 0.3 and 0.5, and
    // the return at 0.2 adds none.
    const auto script =
        folder.Write("focus.script", "0.1 focus lost\n0.2 focus gained\n0.3 focus lost\n0.5 quit\n");
    const RunResult run = RunFendra(Common() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto trace = Fendra::Testing::ReadTraceFile(folder / "trace.jsonl");
    // The two SceneLoaded actions belong to the start of the run, before the first script line at
    // 0.1. The whole list is compared, so a fourth save would fail as surely as a missing one.
    EXPECT_EQ(OfType(trace, "action", "action"),
              (std::vector<std::string>{"SceneLoaded", "SceneLoaded", "Save", "Save", "Save"}));
    EXPECT_EQ(OfType(trace, "input", "event"),
              (std::vector<std::string>{"focus_lost", "focus_gained", "focus_lost", "quit"}));
    std::vector<bool> suspended;
    for (const auto& line : trace) {
        if (line["type"] == "audio") suspended.push_back(line["suspended"].get<bool>());
    }
    // Three values for four input events: the quit at 0.5 finds the sound already suspended by the
    // loss at 0.3 and adds no line of its own.
    EXPECT_EQ(suspended, (std::vector<bool>{true, false, true}))
        << "sound goes with the focus and comes back";
    // The quit at 0.5 seconds ends the run at frame 30, which is 60 frames to the second.
    EXPECT_THAT(run.output, HasSubstr("Headless run ended after 30 frames"));
    EXPECT_TRUE(std::filesystem::exists(folder / "save" / "save.db"));
}

TEST_F(HeadlessRunTest, ADamagedSaveFileIsSetAsideNamedInTheLogAndTheGameStartsFresh) {
    std::filesystem::create_directories(folder / "save");
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the game starts. The folder has to be made first, as an ofstream creates no folders.
    std::ofstream(folder / "save" / "save.db") << "this is not a database";
    const RunResult run = RunFendra(Common() + " --frames 3");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr((folder / "save" / "save.db").string() + " is damaged"));

    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "save")) {
        // starts_with gives a bool, which adds 1 for each match and 0 otherwise. The rest of the
        // name after the dash is left open.
        moved += entry.path().filename().string().starts_with("save.db.damaged-");
    }
    EXPECT_EQ(moved, 1) << "the player's old file is kept beside the new one";

    sqlite3* db = nullptr;
    // sqlite3_open does not yet read the file, so its success says little. The statement after it
    // makes SQLite look at the contents, and the old text, had it still been there, would give
    // SQLITE_NOTADB.
    ASSERT_EQ(sqlite3_open((folder / "save" / "save.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA quick_check", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(HeadlessRunTest, MissingOrMalformedSettingsAreReportedAndTheRunGoesOn) {
    struct Case {
        // Null stands for no Settings.json at all, which differs from a file with bad contents.
        const char* settingsFile;
        const char* expected;
    };
    // Three ways to fail: no file, sound JSON with a number where a string belongs, and JSON that
    // breaks off after a comma.
    const Case cases[] = {
        {nullptr,
         "No Settings Found in Resources folder! \nplease ensure there is a One under the name Settings "
         "in the Resources Folder"},
        {R"({"type": "VantorSettings", "gameName": 7})",
         R"(Settings.json: field "gameName": expected a string)"},
        {R"({"type": "VantorSettings", )", "Settings.json: parse error"},
    };
    for (const Case& test : cases) {
        // Made anew in each round, so the first case really has no settings file and no case reads
        // the file of the one before.
        Fendra::Testing::TempFolder assets;
        if (test.settingsFile) assets.Write("Settings.json", test.settingsFile);
        const RunResult run = RunFendra(Common() + " --frames 2 --assets " + assets.Path().string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(test.expected));
        // The frame count shows that the run went its full length after the message, which an exit
        // code of 0 alone would not.
        EXPECT_THAT(run.output, HasSubstr("Headless run ended after 2 frames"));
    }
}

TEST_F(HeadlessRunTest, BadArgumentsAndScriptLinesAreNamedAndExitNonZero) {
    const auto script = folder.Write("bad.script", "0.1 tap 10 20\n0.2 key down Shift\n");
    const auto shots = folder.Write("shots.script", "0.1 tap 10 20\n\n0.5 screenshot menu.png\n");
    struct Case {
        std::string arguments;
        std::string expected;
    };
    // Where a whole message is expected, it must name the offending word or place. For the absent
    // script and the trace in a folder that does not exist, the file's name in the output is
    // enough.
    const Case cases[] = {
        {"--headless --frames ten", "--frames expects a positive whole number, got 'ten'"},
        {"--headless --fast", "unknown argument '--fast'"},
        {"--headless --script " + script.string(), script.string() + ":2: unknown key 'Shift'"},
        {"--headless --script " + (folder / "absent.script").string(), "absent.script"},
        {"--headless --script " + shots.string(),
         shots.string() + ":3: a headless run draws no frames, so it cannot take the screenshot \"menu.png\" "
                          "(run without --headless)"},
        {"--headless --trace " + (folder / "no" / "such" / "dir" / "t.jsonl").string(), "t.jsonl"},
    };
    for (const Case& test : cases) {
        const RunResult run = RunFendra(test.arguments);
        EXPECT_NE(run.exitCode, 0) << test.arguments;
        EXPECT_THAT(run.output, HasSubstr(test.expected)) << test.arguments;
    }
}

TEST_F(HeadlessRunTest, AMissingAssetFolderOrAScriptThatCannotEndStopsTheRunBeforeItStartsInOneLine) {
    const auto notAFolder = folder.Write("file.txt", "");
    const auto pipe = folder / "script.fifo";
    // The owner may read and write the pipe, so permissions cannot be the reason for the refusal.
    // No program opens it for writing, and a plain blocking open for reading would wait for one
    // without end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string arguments;
        std::string line;
    } cases[] = {
        {"--assets " + (folder / "absent").string(),
         "fendra: the asset folder '" + (folder / "absent").string() + "' does not exist"},
        {"--assets " + notAFolder.string(),
         "fendra: the asset folder '" + notAFolder.string() + "' is not a folder"},
        {"--script " + pipe.string(),
         "fendra: input script '" + pipe.string() + "' is a pipe that no program writes to"},
        {"--script /proc/self/status", "fendra: input script '/proc/self/status' is under /proc, made up by "
                                       "the system as it is read, not a script"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.arguments);
        // Bounded, so that a run waiting on the pipe fails here instead of holding the suite up.
        const RunResult run =
            Fendra::Testing::RunCommand("timeout 20 " + std::string(FENDRA_EXECUTABLE) + " " + Common() +
                                        " --frames 10 " + refused.arguments);
        // timeout exits with 124 when it has to stop the command, so a run that hangs cannot pass
        // for one that refused with 2.
        EXPECT_EQ(run.exitCode, 2);
        // The whole output is compared, not a part of it: one more log line, from a game that had
        // begun to start, would fail the case.
        EXPECT_EQ(run.output, refused.line + "\n");
    }
}

TEST_F(HeadlessRunTest, TheSameSeedAndScriptGiveTheSameTrace) {
    const auto script = folder.Write("keys.script", "0.1 press Space\n0.2 tap 100 200\n0.3 focus lost\n");
    // Each run starts from a fresh save, as the first run's saves would change the second's start.
    const auto runOnce = [&](const std::string& name) {
        const std::string traceName = name + ".jsonl";
        const RunResult run =
            RunFendra("--headless --seed 42 --save-dir " + (folder / name).string() + " --script " +
                      script.string() + " --trace " + (folder / traceName).string());
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and
        // this lambda returns a string.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(folder / traceName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = runOnce("a");
    EXPECT_EQ(first, runOnce("b"));
}

} // namespace

namespace {

TEST_F(HeadlessRunTest, AScriptedReloadGoesThroughTheSceneLoaderAndASecondOneDuringItIsRefused) {
    // The reload at 0.6 falls into the load begun at 0.5. The one at 2.5 comes after that load has
    // ended and must be accepted again, which shows that the refusal does not outlast the load.
    const auto script = folder.Write("reload.script", "0.5 reload\n0.6 reload\n2.5 reload\n4 quit\n");
    const RunResult run = RunFendra(Common() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Script: reload refused, a scene load is under way"));

    // One list of three kinds of line keeps their order among each other. "covered" stands before
    // "accepted" because the loader's line is written ahead of the command's, and the refused
    // reload has no "covered" at all.
    std::vector<std::string> story;
    for (const auto& line : Fendra::Testing::ReadTraceFile(folder / "trace.jsonl")) {
        if (line["type"] == "command") story.push_back(line["accepted"] ? "accepted" : "refused");
        if (line["type"] == "scene_loader") story.push_back(line["loading"] ? "covered" : "uncovered");
        if (line["type"] == "scene_loaded") story.push_back("loaded " + line["scene"].get<std::string>());
    }
    EXPECT_EQ(story, (std::vector<std::string>{"loaded Boot", "loaded Game", "covered", "accepted", "refused",
                                               "loaded Game", "uncovered", "covered", "accepted",
                                               "loaded Game", "uncovered"}));
}

TEST_F(HeadlessRunTest, AScriptedReloadDuringAPauseBringsAGameWhosePunchesLand) {
    // The reload at 3 comes while the focus lost at 2 is still away, with no line that brings it
    // back. The taps at 1 and 6 hit the same spot, one in the old game and one in the new.
    const auto script =
        folder.Write("reload.script", "1 tap 270 600\n2 focus lost\n3 reload\n6 tap 270 600\n");
    const RunResult run = RunFendra(Common() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<bool> landed;
    for (const auto& line : Fendra::Testing::ReadTraceFile(folder / "trace.jsonl", "punch_impact"))
        landed.push_back(line["connected"]);
    // One entry for each tap. A second game still held by the pause would leave a list with a
    // single true.
    EXPECT_EQ(landed, (std::vector<bool>{true, true})) << "the second game's punch never reached its impact";
}

TEST_F(HeadlessRunTest, TheMenuThemeStartsOnceAndSurvivesReloads) {
    const auto script = folder.Write("reload.script", "0.2 reload\n2 quit\n");
    const RunResult run = RunFendra(Common() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto trace = Fendra::Testing::ReadTraceFile(folder / "trace.jsonl");
    // The list holds every sound line of the run, so a theme started again by the reload at 0.2
    // would show up as a second entry.
    EXPECT_EQ(OfType(trace, "sound", "clip"), std::vector<std::string>{"MenuThemeClip"});
    EXPECT_THAT(OfType(trace, "log", "level"), ::testing::Not(::testing::Contains("error")));
}

} // namespace
