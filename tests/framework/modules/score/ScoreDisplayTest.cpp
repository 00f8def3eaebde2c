/*
 * Checks that a score display shows the current or the best value, follows the matching event of
 * its ScoreData, and lets go of it when disabled or destroyed. The constructor installs the store
 * and seeds a best of 20 before score.Setup, which loads it. Each test then builds a display on
 * that score, changes the score and compares the text shown.
 */
#include "framework/modules/score/ScoreDisplay.h"

#include "engine/runtime/Runtime.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Image.h"
#include "framework/modules/score/ScoreData.h"
#include "tests/framework/shared/DisplayFixture.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Modules::ScoreSystem::ScoreData;
using Vantor::Modules::ScoreSystem::ScoreDisplay;
using Vantor::Modules::ScoreSystem::ScoreType;

class ScoreDisplayTest : public Fendra::Testing::DisplayFixture {
protected:
    ScoreDisplayTest() {
        runtime.SetSaveStore(&store);
        store.SetInt("BestScoreKeyMainScore", 20);
        score.scoreID = "MainScore";
        score.scoreName = "Score";
        score.scoreSprite = {"Rounded"};
        score.Setup();
    }

    ScoreDisplay& Build(ScoreType type) {
        return BuildDisplay<ScoreDisplay>([&](ScoreDisplay& display) {
            display.scoreData = &score;
            display.scoreType = type;
            display.scoreImage =
                AddImage(display.GetGameObject(), "Icon", {20, 40}, {30, 30}).GetComponent<Engine::Image>();
        });
    }

    Engine::MemorySaveStore store;
    ScoreData score;
};

TEST_F(ScoreDisplayTest, EachTypeShowsItsValueWhenEnabledAndFollowsItsOwnEvent) {
    struct Case {
        ScoreType type;
        const char* atStart;
        const char* afterSmallAdd;
        const char* afterNewBest;
        const char* afterReset;
    };
    // Starting from 0 with a best of 20, adding 5 gives 5 and leaves the best alone; adding 20
    // more gives 25, a new best. The reset takes the current score back to 0 and keeps the best.
    const Case cases[] = {
        {ScoreType::CurrentScore, "0", "5", "25", "0"},
        {ScoreType::BestScore, "20", "20", "25", "25"},
    };
    for (const Case& c : cases) {
        // Nothing was saved, so setting up again reloads 20 from the store and undoes the 25 of
        // the case before.
        score.Setup();
        Build(c.type);
        EXPECT_EQ(Shown(), c.atStart);
        score.Add(5);
        EXPECT_EQ(Shown(), c.afterSmallAdd);
        score.Add(20);
        EXPECT_EQ(Shown(), c.afterNewBest);
        score.ResetScore();
        EXPECT_EQ(Shown(), c.afterReset);
    }
}

TEST_F(ScoreDisplayTest, TheFirstFrameShowsTheIconAndTheNameSaysWhichScoreAndValue) {
    ScoreDisplay& display = Build(ScoreType::BestScore);
    EXPECT_EQ(display.scoreImage->GetSprite().name, "Rounded");
    EXPECT_EQ(display.GetDisplayName(), "ScoreDisplay => Score - BestScore");
    // The name is put together on each call, so it follows a type changed after the display was
    // built.
    display.scoreType = ScoreType::CurrentScore;
    EXPECT_EQ(display.GetDisplayName(), "ScoreDisplay => Score - CurrentScore");
}

TEST_F(ScoreDisplayTest, ADisabledDisplayStopsFollowingAndADestroyedOneIsNeverCalled) {
    for (ScoreType type : {ScoreType::CurrentScore, ScoreType::BestScore}) {
        score.Setup();
        ScoreDisplay& display = Build(type);
        display.SetEnabled(false);
        EXPECT_FALSE(score.OnScoreModified.HasSubscribers());
        EXPECT_FALSE(score.OnBestScoreChanged.HasSubscribers());
        // Enabled again so that the destruction below starts from a live subscription.
        display.SetEnabled(true);
        Engine::Destroy(display.GetGameObject());
        RunFrames(1);
        // Had the subscription outlived the display, this change would call into a destroyed
        // object.
        score.Add(100);
        EXPECT_FALSE(score.OnScoreModified.HasSubscribers());
        EXPECT_FALSE(score.OnBestScoreChanged.HasSubscribers());
    }
}

} // namespace
