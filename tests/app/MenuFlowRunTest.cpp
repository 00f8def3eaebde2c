// The menus in the real executable, driven by taps on their buttons as a player would: a game started,
// paused, the settings opened from the pause page and the effects switched off, resumed, won and the
// next level started; the switch's value is in the save file and still off in the next run.

#include "engine/save/SqliteSaveStore.h"
#include "tests/app/TraceFile.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Screen points of the headless screen (540×960, half the interface's reference).
constexpr const char* FlowScript = R"(0.5 key down LeftShift
0.6 press S
0.7 key up LeftShift
1.5 tap 487.5 905     # the pause button
2.2 tap 270 360       # the pause page's settings
3.0 tap 410 522.5     # the effects switch
3.5 tap 270 280       # close the settings
4.2 tap 270 540       # resume
5.0 key down LeftShift
5.1 press W
5.2 key up LeftShift
6.5 tap 270 247.5     # next level
9 quit
)";

// Runs of one test share the save folder, so a later run starts from what the earlier one saved;
// the tests rely on that order.
class MenuFlowRunTest : public ::testing::Test {
protected:
    // Plays the script in a process of its own and returns its trace lines. The paths enter the
    // command unquoted, so they must hold no spaces.
    std::vector<nlohmann::json> Run(const std::string& script) const {
        const auto scriptFile = folder.Write("run.script", script);
        const auto trace = folder / "run.trace";
        const auto result = Fendra::Testing::RunCommand(
            std::string(FENDRA_EXECUTABLE) + " --headless --script " + scriptFile.string() + " --trace " +
            trace.string() + " --save-dir " + (folder / "save").string());
        // A method that returns a value cannot use ASSERT, so after a failed exit the trace is
        // still read and the caller's checks still run.
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return Fendra::Testing::ReadTraceFile(trace);
    }

    // Keeps the trace's order, so callers can compare whole sequences. The parameter is a plain
    // function pointer, so a lambda passed here cannot capture.
    static std::vector<std::string> Of(const std::vector<nlohmann::json>& lines, const std::string& type,
                                       std::string (*describe)(const nlohmann::json&)) {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line["type"] == type) found.push_back(describe(line));
        }
        return found;
    }

    // GoogleTest builds a new fixture for each test, so no save passes from one test to another.
    Fendra::Testing::TempFolder folder;
};

TEST_F(MenuFlowRunTest, PauseSettingsResumeWinAndRestartKeepTheEffectsOffIntoTheNextRun) {
    const auto lines = Run(FlowScript);

    std::vector<std::string> animated;
    // The type is tested first because reading an absent key of a const json object is undefined.
    for (const auto& line : lines) {
        if (line["type"] == "menu" && line["animated"] == true)
            animated.push_back(line["action"].get<std::string>() + " " + line["name"].get<std::string>());
    }
    // Starting and resuming both give "open Game" and "close Start"; only resuming also closes
    // Pause. The list ends at Win though the script goes on, so the next level must add no
    // animated menu line.
    EXPECT_EQ(animated, (std::vector<std::string>{"open Game", "close Start", "open Pause", "open Settings",
                                                  "close Settings", "open Game", "close Start", "close Pause",
                                                  "close Game", "open Win"}));
    // Six taps give five lines here: the one on the effects switch is traced as a switch instead.
    EXPECT_EQ(Of(lines, "button",
                 [](const nlohmann::json& line) {
                     return line["object"].get<std::string>() + ":" + line["button_type"].get<std::string>();
                 }),
              (std::vector<std::string>{"Pause Button:Pause", "Settings:Custom", "Close:CloseMe",
                                        "Resume:UnPause", "Next Level:RestartGame"}));
    EXPECT_EQ(Of(lines, "switch",
                 [](const nlohmann::json& line) {
                     return line["object"].get<std::string>() + ":" + line["value"].dump();
                 }),
              std::vector<std::string>{"Effects Switch:false"});

    // Every effect after the switch is muted; the ambient track is not an effect.
    bool switched = false;
    int mutedEffects = 0;
    // Trace order is what counts: an effect traced before the switch line must be unmuted, one
    // after it muted.
    for (const auto& line : lines) {
        if (line["type"] == "switch") switched = true;
        if (line["type"] != "sound" || line["object"] != "Effects") continue;
        EXPECT_EQ(line["muted"], switched) << line.dump();
        mutedEffects += switched ? 1 : 0;
    }
    // Without this count the loop would also pass on a run that played no effects after the
    // switch.
    EXPECT_GE(mutedEffects, 3) << "clicks and the win jingle";
    EXPECT_EQ(Of(lines, "scene_loaded",
                 [](const nlohmann::json& line) { return line["scene"].get<std::string>(); }),
              (std::vector<std::string>{"Boot", "Game", "Game"}))
        << "the next level reloads the game scene";

    auto store = Engine::SqliteSaveStore::Open(folder / "save" / "save.db");
    // The default is true, so a missing key fails too; only a stored false passes.
    EXPECT_FALSE(store->GetBool("SaveItemKeyBoolSfx", true));
    // Closes this process's store before the next run opens the same save.
    store.reset();

    const auto next = Run("0.5 key down LeftShift\n0.6 press S\n0.7 key up LeftShift\n1.5 quit\n");
    const auto sounds = Of(next, "sound", [](const nlohmann::json& line) {
        return line["clip"].get<std::string>() + ":" + line["muted"].dump();
    });
    // Clip and mute flag are joined in one text, so a muted sound of another clip cannot satisfy
    // this.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "StartGameClip:true"), sounds.end())
        << "the effects are still off in the next run";
}

TEST_F(MenuFlowRunTest, ATapOnTheStartPageOutsideItsButtonsStartsTheFightThroughItsLabels) {
    // "tap to fight" sits here; the shop's health button does not start the game.
    const auto lines = Run("1 tap 81 95\n1.5 tap 270 245\n2.5 quit\n");
    // Exactly one state change for two taps: had the health tap also started the game, the list
    // would differ.
    EXPECT_EQ(
        Of(lines, "game_state", [](const nlohmann::json& line) { return line["state"].get<std::string>(); }),
        std::vector<std::string>{"GameState_InGame"});
    // The purchase attempt is traced even though a new player cannot pay for it.
    EXPECT_EQ(
        Of(lines, "upgrade", [](const nlohmann::json& line) { return line["asset"].get<std::string>(); }),
        std::vector<std::string>{"Health"});
}

TEST_F(MenuFlowRunTest, TheBannerOfARefusedPurchaseShowsBelowTheTopBarAndLetsOtherTapsThrough) {
    const struct {
        const char* name;
        const char* tap;
        const char* type;
        const char* field;
        const char* expected;
    } cases[] = {
        {"the settings button beside the banner", "487 905", "button", "object", "Settings Button"},
        {"the fight beneath the page", "270 245", "game_state", "state", "GameState_InGame"},
    };
    // Both cases use one save folder, so the second needs the first to have left the money still
    // short of the price.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The health card, which a new player cannot pay, refuses; the banner is up at the next tap.
        const auto lines = Run(std::string("1 tap 81 95\n1.3 tap ") + c.tap + "\n2.5 quit\n");
        const auto shown = Of(lines, "notification",
                              [](const nlohmann::json& line) { return line["text"].get<std::string>(); });
        EXPECT_EQ(shown, std::vector<std::string>{"No Enough Money"});
        const std::string field = c.field;
        // The field varies by case and the describing function cannot capture it, so whole lines
        // are kept as text and parsed again below, where the lambda can.
        const auto found = Of(lines, c.type, [](const nlohmann::json& line) { return line.dump(); });
        EXPECT_TRUE(std::any_of(
            found.begin(), found.end(),
            [&](const std::string& line) { return nlohmann::json::parse(line)[field] == c.expected; }))
            << "the tap reached " << c.expected;
    }
}

// The tap's height: the middle is 960 / 2 = 480, two steps of 96 at half scale take off 96, giving
// 384, with y growing upwards.
TEST_F(MenuFlowRunTest, TheDebugPanelIsBuiltOnlyWithItsFlag) {
    // Its "WIN" button, the sixth of seven, sits at the left edge two buttons below the middle (96 units
    // apart, at half scale).
    const std::string tapWin = "1 tap 66 384\n2 quit\n";
    // The same tap without the flag must reach no button at all, which shows that nothing else
    // lies at that point.
    const auto withoutPanel = Run(tapWin);
    EXPECT_TRUE(Of(withoutPanel, "button", [](const nlohmann::json& line) { return line.dump(); }).empty());

    // Run cannot pass an extra flag, so the command is built here, with its own script and trace
    // names.
    const auto scriptFile = folder.Write("panel.script", tapWin);
    const auto trace = folder / "panel.trace";
    const auto result = Fendra::Testing::RunCommand(
        std::string(FENDRA_EXECUTABLE) + " --headless --debug-panel --script " + scriptFile.string() +
        " --trace " + trace.string() + " --save-dir " + (folder / "save").string());
    // A test body returns nothing, so ASSERT can stop here before a failed run's trace is parsed.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(trace);
    std::vector<std::string> buttons;
    for (std::string line; std::getline(in, line);) {
        const auto parsed = nlohmann::json::parse(line);
        if (parsed["type"] == "button") buttons.push_back(parsed["button_type"].get<std::string>());
    }
    EXPECT_EQ(buttons, std::vector<std::string>{"WinGame"});
}

} // namespace
