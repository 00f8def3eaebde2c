// A pause that comes in the very frame of a fight's deciding blow, in the real executable: the game is
// still won or lost once play resumes, and the page of the result opens. Each case first plays the fight
// without a pause to find the frame of the death, then plays it again pausing in that frame, by losing
// the focus or by the pause key, and resumes with the pause page's button.

#include "tests/app/GameRunFixture.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using namespace Fendra::Testing;

constexpr double FrameTime = 1.0 / 60.0;

struct PausedDeath {
    const char* name;
    // Taps over the fight every 0.4 s (the player wins), or the first tap alone (the enemy wins).
    bool keepTapping;
    // Whose death decides the game, the state it decides and the page it opens.
    const char* dying;
    const char* decided;
    const char* page;
    // Pauses with the focus lost (and regains it a second later), or with the debug pause key.
    bool byFocus;
};

void PrintTo(const PausedDeath& c, std::ostream* out) { *out << c.name; }

class PausedDeathRunTest : public GameRunTest, public ::testing::WithParamInterface<PausedDeath> {
protected:
    static std::string Fight(bool keepTapping, double until) {
        std::string script = TapAt(1.0, Screen::Fight);
        for (int tap = 1; keepTapping && 1.0 + 0.4 * tap < until; ++tap)
            script += TapAt(1.0 + 0.4 * tap, Screen::Fight);
        return script;
    }

    // The frame of the fighter's death in the trace, or 0.
    std::int64_t DeathFrame(const std::string& fighter) const {
        for (const auto& hit : Trace("damage_taken")) {
            if (hit["fighter"] == fighter && hit["dead"] == true) return hit["frame"];
        }
        return 0;
    }
};

TEST_P(PausedDeathRunTest, ThePausedGameIsDecidedOnceWhenPlayResumes) {
    const PausedDeath& c = GetParam();
    Play(Fight(c.keepTapping, 80.0), 80.0);
    const std::int64_t deathFrame = DeathFrame(c.dying);
    ASSERT_GT(deathFrame, 0) << "the fight was not decided";
    std::filesystem::remove_all(SaveFolder());

    // Half a frame early, so that the line reaches the game in the death's frame.
    const double pauseAt = (static_cast<double>(deathFrame) - 0.5) * FrameTime;
    std::ostringstream pause;
    if (c.byFocus) {
        pause << pauseAt << " focus lost\n" << pauseAt + 1.0 << " focus gained\n";
    } else {
        pause << DebugKeyAt(pauseAt - 0.05, "P");
    }
    pause << TapAt(pauseAt + 1.5, Screen::Resume);
    Play(Fight(c.keepTapping, pauseAt) + pause.str(), pauseAt + 4.0);

    std::int64_t pausedAt = 0, resumedAt = 0, decidedAt = 0;
    int decisions = 0;
    for (const auto& state : Trace("game_state")) {
        if (state["state"] == "GameState_Pause") pausedAt = state["frame"];
        if (state["previous"] == "GameState_Pause") resumedAt = state["frame"];
        if (state["state"] == c.decided) {
            decidedAt = state["frame"];
            ++decisions;
        }
    }
    EXPECT_EQ(pausedAt, deathFrame) << "the pause missed the frame of the death";
    EXPECT_GT(resumedAt, pausedAt);
    EXPECT_EQ(decisions, 1);
    EXPECT_GE(decidedAt, resumedAt);

    bool pageOpened = false;
    for (const auto& menu : Trace("menu")) {
        if (menu["name"] == c.page && menu["action"] == "open" && menu["frame"] >= resumedAt)
            pageOpened = true;
    }
    EXPECT_TRUE(pageOpened) << c.page << " never opened";
    // The focus is lost during input and stops the frame before the blow lands. The pause key is read
    // in the game manager's Update, after the frame's step is set, so the blow still lands; either way
    // the knockout holds while the game is paused and asks for the result only once play has resumed, so
    // no result is refused.
    int refusals = 0;
    for (const auto& log : Trace("log")) {
        const std::string text = log["text"];
        if (text.rfind("Can't", 0) == 0) ++refusals;
    }
    EXPECT_EQ(refusals, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, PausedDeathRunTest,
    ::testing::Values(
        PausedDeath{"PlayersPunchFocusLost", true, "Enemy", "GameState_WinGame", "Win", true},
        PausedDeath{"PlayersPunchPauseKey", true, "Enemy", "GameState_WinGame", "Win", false},
        PausedDeath{"EnemysPunchFocusLost", false, "Player", "GameState_LoseGame", "Lose", true},
        PausedDeath{"EnemysPunchPauseKey", false, "Player", "GameState_LoseGame", "Lose", false}),
    [](const ::testing::TestParamInfo<PausedDeath>& info) { return std::string(info.param.name); });

} // namespace
