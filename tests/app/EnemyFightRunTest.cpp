// Whole fights against the enemy in the real executable, played by scripts with the default seed and
// asserted on the trace: standing still loses level 1, steady tapping wins it, and the super punch's
// timing bar answered in time or late.

#include "engine/save/SqliteSaveStore.h"
#include "framework/modules/levels/LevelsManager.h"
#include "tests/app/TraceFile.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The middle of the headless screen (540×960), where no interface lies.
constexpr const char* Fight = "270 600";
// The first super punch of a fresh level 1 under the default seed starts 5.72 s in; the bar is in its
// zone about a second after it shows and answers a miss at the end of its second second.
constexpr double SuperPunchStart = 5.72;

// Each test owns a fresh folder that holds its script, its save and its trace, and each check
// reads the trace file after the executable has ended. Runs inside one test share these paths, so
// a later run starts from the save that an earlier one left.
class EnemyFightRunTest : public ::testing::Test {
protected:
    // Plays one script to its end in a separate process. It returns nothing because gtest's ASSERT
    // macros need a void function, and a failed ASSERT leaves only Run, not the calling test. The
    // frame time stays a string so that it reaches the command line exactly as written; when
    // empty, the option is left out.
    void Run(const std::string& script, double seconds, const std::string& frameTime = "") {
        const auto file = folder.Write("fight.script", script);
        const Fendra::Testing::RunResult run = Fendra::Testing::RunCommand(
            std::string(FENDRA_EXECUTABLE) + " --headless --save-dir " + (folder / "save").string() +
            " --trace " + (folder / "trace.jsonl").string() + " --script " + file.string() + " --seconds " +
            std::to_string(seconds) + (frameTime.empty() ? "" : " --frame-time " + frameTime));
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // Reads the file again on every call, so the result belongs to the latest run and a list
    // fetched earlier stays as it was.
    std::vector<nlohmann::json> Trace(const std::string& type) const {
        return Fendra::Testing::ReadTraceFile(folder / "trace.jsonl", type);
    }
    // Holds the states entered, not the one the game began in: a fresh game that is started and
    // lost gives just InGame and LoseGame.
    std::vector<std::string> GameStates() const {
        std::vector<std::string> states;
        for (const auto& line : Trace("game_state")) states.push_back(line["state"]);
        return states;
    }
    // The first tap starts the game and the second answers the timing bar: for 6.72 the script
    // reads "1.0 tap 270 600" and then "6.72 tap 270 600". An `at` beyond the run's length leaves
    // the second tap unplayed.
    static std::string StartAndTapAt(double at) {
        std::ostringstream script;
        script << "1.0 tap " << Fight << "\n" << at << " tap " << Fight << "\n";
        return script.str();
    }
    // The lines of `type` from the first super punch's answer until it completes.
    std::vector<nlohmann::json> DuringTheFirstSuperPunch(const std::string& type) const {
        // The window comes from the super_punch lines whatever `type` is asked for, so different
        // kinds of line can be compared over the same stretch of time.
        const auto phases = Trace("super_punch");
        // -1 means not found yet. Without an answer, or without a completion after it, `to` stays
        // -1 and the window ends at -0.7, so no line of the run falls in it and the caller gets an
        // empty list.
        double from = -1.0, to = -1.0;
        for (const auto& phase : phases) {
            if (phase["phase"] == "answer" && from < 0.0) from = phase["time"];
            // A completion counts only once an answer has been seen, and the first one closes the
            // window, so later super punches stay out.
            if (phase["phase"] == "complete" && from >= 0.0 && to < 0.0) to = phase["time"];
        }
        std::vector<nlohmann::json> lines;
        for (auto& line : Trace(type)) {
            // The answer's own line is included, which is why callers find it at index 0 of the
            // super_punch lines. The extra 0.3 s takes in what follows just after the completion.
            if (line["time"] >= from && line["time"] <= to + 0.3) lines.push_back(line);
        }
        return lines;
    }

    Fendra::Testing::TempFolder folder;
};

TEST_F(EnemyFightRunTest, APlayerWhoOnlyStartsTheGameAndStandsStillLosesLevelOne) {
    // 75 s outlasts the 60 s limit below, so a loss that comes too slowly is still traced and
    // fails on its time.
    Run(std::string("1.0 tap ") + Fight + "\n", 75.0);
    EXPECT_EQ(GameStates(), (std::vector<std::string>{"GameState_InGame", "GameState_LoseGame"}));
    std::size_t enemyPunches = 0;
    for (const auto& hit : Trace("damage_taken")) {
        // The tap that starts the game also throws a punch, so the enemy's own damage is among
        // these lines.
        if (hit["fighter"] != "Player") continue;
        ++enemyPunches;
        EXPECT_EQ(hit["amount"], 7.0) << "level 1 punches deal 7";
    }
    // Fourteen punches of 7 take 98 and leave 2 health; the fifteenth kills.
    EXPECT_EQ(enemyPunches, 15u) << "100 health";
    std::size_t hitSounds = 0;
    for (const auto& sound : Trace("sound")) hitSounds += sound["clip"] == "HitTakenClip";
    EXPECT_EQ(hitSounds, enemyPunches - 1) << "every hit but the last, which kills, sounds as a hit taken";
    const auto lost = Trace("game_state").back();
    EXPECT_GT(lost["time"].get<double>(), 40.0);
    EXPECT_LT(lost["time"].get<double>(), 60.0) << "doing nothing loses within a minute";
    EXPECT_FALSE(Trace("enemy_attack").empty());
}

TEST_F(EnemyFightRunTest, APlayerWhoKeepsTappingAtASteadyPaceWinsLevelOneAndTheEnemyFallsLimp) {
    std::ostringstream script;
    // Taps on the script's real clock drift against the fight's, which each hit-stop holds; at this
    // pace they meet the timing bar's zone often enough.
    for (double at = 1.0; at < 60.0; at += 0.7) script << at << " tap " << Fight << "\n";
    // The last tap is at 59.8 s, so the run covers the whole script.
    Run(script.str(), 62.0);
    const auto states = GameStates();
    // The taps go on after the win and may bring further states, so only the first two are counted
    // on.
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[1], "GameState_WinGame");
    const double won = Trace("game_state")[1]["time"];
    EXPECT_GT(won, 15.0);
    EXPECT_LT(won, 45.0) << "about half a minute";

    // The knockout is seen: the blow, the body landing, and only then the win page.
    const auto knockout = Trace("knockout");
    // Exactly one knockout, a blow and a landing, although the tapping continues.
    ASSERT_EQ(knockout.size(), 2u);
    EXPECT_EQ(knockout[0]["fighter"], "Enemy");
    EXPECT_EQ(knockout[0]["phase"], "blow");
    EXPECT_EQ(knockout[1]["phase"], "landed");
    // Stays 0 if the win page never opens, which makes the difference below negative and fails the
    // check.
    double winPage = 0.0;
    for (const auto& menu : Trace("menu"))
        if (menu["name"] == "Win" && menu["action"] == "open") winPage = menu["time"];
    const double blow = knockout[0]["time"];
    EXPECT_GE(winPage - blow, 1.2) << "the fall is seen before the win page opens";
    EXPECT_GT(knockout[1]["time"].get<double>(), blow);
    EXPECT_LT(knockout[1]["time"].get<double>(), winPage);
    // The last impact, the fall and the jingle, in that order and each in a frame of its own.
    std::vector<std::pair<std::string, std::int64_t>> endSounds;
    for (const auto& sound : Trace("sound")) {
        const std::string clip = sound["clip"];
        // The blow's own time is included, since the last impact may sound in the very frame of
        // the blow.
        if (sound["time"].get<double>() >= blow &&
            (clip == "PunchImpactClip" || clip == "EnemyFallClip" || clip == "WinGameClip"))
            endSounds.emplace_back(clip, sound["frame"].get<std::int64_t>());
    }
    ASSERT_EQ(endSounds.size(), 3u);
    EXPECT_EQ(endSounds[0].first, "PunchImpactClip");
    EXPECT_EQ(endSounds[1].first, "EnemyFallClip");
    EXPECT_EQ(endSounds[2].first, "WinGameClip");
    // Frames are compared strictly: two of these sounds in the same frame would fail even if their
    // order were right.
    EXPECT_LT(endSounds[0].second, endSounds[1].second);
    EXPECT_LT(endSounds[1].second, endSounds[2].second);

    const auto deaths = Trace("ragdoll");
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[0]["phase"], "killed");
    EXPECT_EQ(deaths[1]["phase"], "died");
    bool enemyDied = false, enemyInDieState = false;
    for (const auto& hit : Trace("damage_taken"))
        enemyDied |= hit["fighter"] == "Enemy" && hit["dead"] == true;
    for (const auto& state : Trace("fighter_state"))
        enemyInDieState |= state["fighter"] == "Enemy" && state["state"] == "Enemy_DieState";
    EXPECT_TRUE(enemyDied);
    EXPECT_TRUE(enemyInDieState);
    // `health` is what remains after the hit, and the first hit is the opening tap's punch: 75 - 2
    // = 73.
    EXPECT_EQ(Trace("damage_taken")[0]["health"], 73.0) << "level 1: 75 health, punches of 2";
}

TEST_F(EnemyFightRunTest, ASuperPunchAnsweredInTheZoneIsDodgedAndTheCounterPunchStuns) {
    // The answer falls at 6.72 s. The run goes on to 11 s to leave room for the counter punch and
    // the full two-second stun.
    Run(StartAndTapAt(SuperPunchStart + 1.0), 11.0);
    const auto answers = DuringTheFirstSuperPunch("super_punch");
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0]["phase"], "answer");
    EXPECT_EQ(answers[0]["success"], true);
    // The script holds taps only, so this dodge can only come from answering the bar, which
    // `forced` confirms.
    const auto dodges = DuringTheFirstSuperPunch("dodge");
    ASSERT_EQ(dodges.size(), 1u);
    EXPECT_EQ(dodges[0]["forced"], true);
    const auto punches = DuringTheFirstSuperPunch("enemy_punch");
    ASSERT_EQ(punches.size(), 1u);
    EXPECT_EQ(punches[0]["hand"], "Right");
    EXPECT_EQ(punches[0]["hit"], false);
    EXPECT_EQ(punches[0]["reason"], "dodging");
    const auto stuns = Trace("stun");
    // One stun gives two lines: the start carries the set length and must match exactly, while the
    // closing one may differ by up to 0.05 s.
    ASSERT_EQ(stuns.size(), 2u);
    EXPECT_EQ(stuns[0]["phase"], "start");
    EXPECT_EQ(stuns[0]["duration"], 2.0);
    EXPECT_NEAR(stuns[1]["duration"].get<double>(), 2.0, 0.05) << "the stun runs its course";
    bool forcedCounter = false;
    // The opening tap's punch is not forced, so one forced punch anywhere in the trace is enough
    // to show the counter.
    for (const auto& punch : Trace("punch")) forcedCounter |= punch["forced"] == true;
    EXPECT_TRUE(forcedCounter);
}

// A long frame at the answer once played the whole escape dodge before the punch's impact was tested,
// and the punch landed on a player who had answered in time.
TEST_F(EnemyFightRunTest, ASuperPunchAnsweredInTheZoneIsDodgedWhateverTheFrameTimes) {
    for (const char* frameTime : {"0.016", "0.1", "0.25", "0.5"}) {
        SCOPED_TRACE(std::string("frame time ") + frameTime);
        // A measuring run: the tap at 20 s lies beyond the 12 s played, so the super punch goes
        // unanswered and its start is found for this frame time instead of relying on
        // SuperPunchStart.
        Run(StartAndTapAt(20.0), 12.0, frameTime);
        const auto phases = Trace("super_punch");
        ASSERT_FALSE(phases.empty());
        ASSERT_EQ(phases[0]["phase"], "start");
        const double start = phases[0]["time"];
        int answeredInTime = 0;
        // Five taps around the middle of the zone, because long frames shift the moment at which a
        // tap takes effect and a single fixed time could miss it.
        for (const double after : {0.8, 0.9, 1.0, 1.1, 1.2}) {
            SCOPED_TRACE("tap " + std::to_string(after) + " s after the super punch starts");
            // The three seconds after the start must hold both the answer and the completion;
            // otherwise the window is empty and the ASSERT below fails.
            Run(StartAndTapAt(start + after), start + 3.0, frameTime);
            const auto answers = DuringTheFirstSuperPunch("super_punch");
            ASSERT_FALSE(answers.empty());
            // A tap that misses the zone is no failure here, but it proves nothing about the
            // dodge, so it is passed over; the count below makes sure that not all of them missed.
            if (answers[0]["success"] != true) continue;
            ++answeredInTime;
            const auto punches = DuringTheFirstSuperPunch("enemy_punch");
            ASSERT_EQ(punches.size(), 1u);
            EXPECT_EQ(punches[0]["hit"], false);
            // The counter punch may hurt the enemy inside the window, so only damage to the player
            // is ruled out.
            for (const auto& hit : DuringTheFirstSuperPunch("damage_taken"))
                EXPECT_NE(hit["fighter"], "Player") << "hit at " << hit["time"];
        }
        EXPECT_GT(answeredInTime, 0) << "some tap falls in the zone";
    }
}

TEST_F(EnemyFightRunTest, ASuperPunchAnsweredLateLands) {
    // At 7.62 s the tap is past the zone but still within the bar's two seconds, so a real late
    // tap is tested and not the bar running out.
    Run(StartAndTapAt(SuperPunchStart + 1.9), 11.0);
    const auto answers = DuringTheFirstSuperPunch("super_punch");
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0]["success"], false);
    EXPECT_TRUE(DuringTheFirstSuperPunch("dodge").empty());
    const auto punches = DuringTheFirstSuperPunch("enemy_punch");
    ASSERT_EQ(punches.size(), 1u);
    EXPECT_EQ(punches[0]["hit"], true);
    const auto hits = DuringTheFirstSuperPunch("damage_taken");
    // The player's damage is the only one in the window, so no counter punch landed either.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]["fighter"], "Player");
    EXPECT_TRUE(Trace("stun").empty());
}

TEST_F(EnemyFightRunTest, LaterLevelsBringAStrongerEnemyThatPatrolsEveryThirdLevel) {
    // The figures fit 10 health and 2 damage more for each level above level 1's 75 and 7, with a
    // player punch of 2: level 3 gives 75 + 20 - 2 = 93 and 7 + 4 = 11, level 4 gives 75 + 30 - 2
    // = 103 and 7 + 6 = 13.
    struct Case {
        int level;
        double healthAfterFirstPunch, punch;
        bool patrols;
    };
    for (const Case& c : {Case{3, 93.0, 11.0, true}, Case{4, 103.0, 13.0, false}}) {
        {
            std::filesystem::create_directories(folder / "save");
            // The inner block closes the store before the executable opens the same file. On the
            // second pass the first run's save is still there, and both level keys are
            // overwritten.
            auto store = Engine::SqliteSaveStore::Open(folder / "save" / Engine::SaveFileName);
            ASSERT_TRUE(store);
            store->SetInt(
                std::string(Vantor::Modules::LevelsSystem::LevelsManager::CurrentLevelIndexStoreKey),
                c.level);
            store->SetInt(
                std::string(Vantor::Modules::LevelsSystem::LevelsManager::CurrentContinuesLevelIndexStoreKey),
                c.level);
            store->Save();
        }
        Run(std::string("1.0 tap ") + Fight + "\n", 12.0);
        const auto hits = Trace("damage_taken");
        ASSERT_FALSE(hits.empty()) << c.level;
        EXPECT_EQ(hits[0]["fighter"], "Enemy");
        EXPECT_EQ(hits[0]["health"], c.healthAfterFirstPunch) << c.level;
        bool playerHit = false;
        for (const auto& hit : hits) {
            // Only the first hit on the player is compared; later ones are skipped.
            if (hit["fighter"] != "Player" || playerHit) continue;
            playerHit = true;
            EXPECT_EQ(hit["amount"], c.punch) << c.level;
        }
        EXPECT_TRUE(playerHit) << c.level;
        // Works both ways: level 3 must trace a patrol and level 4 must not.
        EXPECT_EQ(!Trace("patrol").empty(), c.patrols) << c.level;
    }
}

TEST_F(EnemyFightRunTest, ReloadingTheLevelDuringASuperPunchOrTheFallLeavesNothingBehind) {
    struct Case {
        std::string script;
        double reloadAt;
    };
    std::ostringstream taps;
    // Taps run from 1.0 to 31.5 s, so none falls between the reload at 32.2 s and the tap that
    // starts the new game.
    for (double at = 1.0; at < 32.0; at += 0.5) taps << at << " tap " << Fight << "\n";
    // The steady taps win at 31.7 s: the reload comes while the body falls.
    for (const Case& c :
         {Case{StartAndTapAt(SuperPunchStart + 0.3), SuperPunchStart + 0.5}, Case{taps.str(), 32.2}}) {
        std::ostringstream script;
        // The last tap starts the reloaded game. In the first case the lines fall at 1.0, 6.02,
        // 6.22 (reload) and 8.22 s.
        script << c.script << c.reloadAt << " reload\n" << c.reloadAt + 2.0 << " tap " << Fight << "\n";
        Run(script.str(), c.reloadAt + 8.0);
        std::size_t gameScenes = 0;
        // One load at the start and one for the reload; a third would mean that something left
        // over loaded the scene again.
        for (const auto& scene : Trace("scene_loaded")) gameScenes += scene["scene"] == "Game";
        EXPECT_EQ(gameScenes, 2u) << c.reloadAt;
        bool attacksAfter = false;
        // The fresh game starts 2 s after the reload, so the one-second margin shuts out the old
        // enemy's attacks without losing any of the new one's.
        for (const auto& phase : Trace("enemy_attack")) attacksAfter |= phase["time"] > c.reloadAt + 1.0;
        EXPECT_TRUE(attacksAfter) << "the fresh enemy fights " << c.reloadAt;
    }
}

} // namespace
