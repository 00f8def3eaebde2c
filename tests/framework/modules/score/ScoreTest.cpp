/*
 * Covers the rules of a single score: how adds, removes, sets and resets change the current value
 * and the best, which events they raise in which order, and what is saved. Listen turns the three
 * events into lines of one journal, so their order and contents can be compared as text. Only the
 * best value goes to the store; the current score starts from startAmount at each Setup.
 */
#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/modules/score/ScoreData.h"
#include "tests/support/SaveCommits.h"
#include "tests/support/TraceCapture.h"

#include <gmock/gmock.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Vantor::Modules::ScoreSystem::ScoreData;
using Vantor::Shared::ModifyOperationName;

class ScoreTest : public ::testing::Test {
protected:
    ScoreTest() {
        runtime.SetSaveStore(&store);
        score.scoreID = "MainScore";
    }

    // Call this after the preparing steps, so that the journal holds only the events under test. A
    // modified line reads current score, best score, amount, operation.
    void Listen() {
        score.OnScoreChanged.Subscribe(
            [this](int value) { journal.push_back("score " + std::to_string(value)); });
        score.OnBestScoreChanged.Subscribe(
            [this](int value) { journal.push_back("best " + std::to_string(value)); });
        score.OnScoreModified.Subscribe([this](const ScoreData::ScoreModifyData& data) {
            journal.push_back("modified " + std::to_string(data.CurrentScore) + " " +
                              std::to_string(data.BestScore) + " " + std::to_string(data.ModifiedAmount) +
                              " " + std::string(ModifyOperationName(data.Operation)));
        });
    }

    std::vector<std::string> CommittedKeys() { return Fendra::Testing::KeysWrittenOnSave(store); }

    // Declared before the runtime, so it is destroyed after the runtime that points to it.
    Engine::MemorySaveStore store;
    Engine::Runtime runtime;
    ScoreData score;
    std::vector<std::string> journal;
};

TEST_F(ScoreTest, AFirstAddReportsTheOldBestAndThenMakesANewBest) {
    score.Setup();
    Listen();
    score.Add(10);
    // The modified event goes out before the best is updated, so it still carries the old best of
    // 0; the new best follows as its own event.
    EXPECT_THAT(journal, ElementsAre("score 10", "modified 10 0 10 Add", "best 10"));
    EXPECT_TRUE(score.HasBestScore());

    journal.clear();
    score.Remove(4);
    // The amount of a remove is reported as a positive 4; the operation tells the direction.
    EXPECT_THAT(journal, ElementsAre("score 6", "modified 6 10 4 Remove"));
    EXPECT_FALSE(score.HasBestScore()) << "a change that does not beat the best clears the flag";
    EXPECT_EQ(score.BestScore(), 10);
}

TEST_F(ScoreTest, BelowZeroIsAllowedOnlyWhenTheScoreSaysSo) {
    struct Case {
        bool allowBelow0;
        int afterRemove;
        int afterSet;
    };
    // Without permission, 10 - 20 and a set to -3 both stop at 0. With it, they give -10 and -3.
    // The best stays at the 10 reached by the add in either case.
    for (const Case c : {Case{false, 0, 0}, Case{true, -10, -3}}) {
        ScoreData data;
        data.allowBelow0 = c.allowBelow0;
        data.Setup();
        data.Add(10);
        data.Remove(20);
        EXPECT_EQ(data.CurrentScore(), c.afterRemove) << c.allowBelow0;
        data.SetScore(-3);
        EXPECT_EQ(data.CurrentScore(), c.afterSet) << c.allowBelow0;
        EXPECT_EQ(data.BestScore(), 10);
    }
}

TEST_F(ScoreTest, ASetIsReportedAsAResetOfZeroAndCanMakeANewBest) {
    score.Setup();
    Listen();
    score.SetScore(25);
    // A set has no operation of its own, so a listener cannot tell it from a reset by the
    // operation and amount; only the new score shows what happened.
    EXPECT_THAT(journal, ElementsAre("score 25", "modified 25 0 0 Reset", "best 25"));
    EXPECT_TRUE(score.HasBestScore());
}

TEST_F(ScoreTest, ResetsKeepOrDropTheBestAsNamed) {
    // Setup puts score and best at 2, and adding 10 makes both 12. The reset then returns the
    // score to 2, not to 0.
    score.startAmount = 2;
    score.Setup();
    score.Add(10);
    Listen();
    score.ResetScore();
    EXPECT_THAT(journal, ElementsAre("score 2", "modified 2 12 0 Reset"));
    EXPECT_EQ(score.BestScore(), 12);
    EXPECT_TRUE(score.HasBestScore()) << "only an add, remove or set decides the flag";

    journal.clear();
    score.Add(3);
    score.ResetCompletely();
    EXPECT_FALSE(score.HasBestScore());
    // The complete reset lowers the best first and the score second, which is why its modified
    // line already reports a best of 2. The three lines before "best 2", "score 2" and the last
    // one would differ if the order were swapped.
    EXPECT_THAT(journal,
                ElementsAre("score 5", "modified 5 12 3 Add", "best 2", "score 2", "modified 2 2 0 Reset"));
}

TEST_F(ScoreTest, OnlyTheBestIsStoredAndOnlyAfterAChangeUnlessForced) {
    score.startAmount = 5;
    score.Setup();
    EXPECT_EQ(score.BestScore(), 5);
    // A best that Setup took from startAmount is not a change, so nothing is written unless the
    // save is forced.
    score.Save(false);
    EXPECT_TRUE(CommittedKeys().empty());
    score.Save(true);
    EXPECT_THAT(CommittedKeys(), ElementsAre("BestScoreKeyMainScore"));

    score.Add(50);
    score.Save(false);
    EXPECT_THAT(CommittedKeys(), ElementsAre("BestScoreKeyMainScore"));
    EXPECT_EQ(store.GetInt("BestScoreKeyMainScore"), 55);
}

TEST_F(ScoreTest, SetupLoadsTheStoredBestButAlwaysStartsTheCurrentScoreAtStartAmount) {
    store.SetInt("BestScoreKeyMainScore", 40);
    score.startAmount = 5;
    score.Setup();
    EXPECT_EQ(score.BestScore(), 40);
    EXPECT_EQ(score.CurrentScore(), 5);
}

TEST_F(ScoreTest, AStoredBestOfTheWrongTypeLoadsAsStartAmount) {
    // The stored true is not read as 1; the best falls back to startAmount.
    store.SetBool("BestScoreKeyMainScore", true);
    score.startAmount = 3;
    score.Setup();
    EXPECT_EQ(score.BestScore(), 3);
}

TEST_F(ScoreTest, ScoresSaturateInsteadOfOverflowing) {
    constexpr int most = std::numeric_limits<int>::max();
    score.allowBelow0 = true;
    score.Setup();
    score.Add(most);
    // A plain addition would pass the largest int here, which is undefined behaviour in C++; the
    // score has to stop at the limit.
    score.Add(most);
    EXPECT_EQ(score.CurrentScore(), most);
    // This needs allowBelow0, or the score would be held at 0 and the lower limit never reached.
    score.SetScore(std::numeric_limits<int>::min());
    score.Remove(most);
    EXPECT_EQ(score.CurrentScore(), std::numeric_limits<int>::min());
}

TEST_F(ScoreTest, EveryModificationLeavesOneTraceLineWithTheBestAfterIt) {
    // Has to exist before the first modification, so that it catches every line.
    Fendra::Testing::TraceCapture trace;
    score.Setup();
    score.Add(10);
    score.Remove(4);
    score.SetScore(30);
    score.ResetScore();
    const auto line = [](const char* operation, int amount, int current, int best) {
        return nlohmann::json{{"type", "score"},  {"score", "MainScore"}, {"operation", operation},
                              {"amount", amount}, {"current", current},   {"best", best}};
    };
    // The trace gives the best after the change: the add shows 10 where the event shows 0. Both
    // the set to 30 and the real reset appear as Reset with amount 0.
    EXPECT_THAT(trace.Lines("score"), ElementsAre(line("Add", 10, 10, 10), line("Remove", 4, 6, 10),
                                                  line("Reset", 0, 30, 30), line("Reset", 0, 0, 30)));
}

} // namespace
