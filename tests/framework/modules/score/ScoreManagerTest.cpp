/*
 * Checks how the score manager loads, finds, resets and saves a list of scores together with a
 * main score held separately. Place builds a scene with one manager, fills in both fields and then
 * calls Setup, which loads the best values, so a test must seed the store before calling Place.
 * The main score may be on the list, missing from it, or absent altogether.
 */
#include "framework/modules/score/ScoreManager.h"

#include "engine/save/MemorySaveStore.h"
#include "framework/modules/score/ScoreData.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Vantor::Modules::ScoreSystem::ScoreData;
using Vantor::Modules::ScoreSystem::ScoreManager;

class ScoreManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    ScoreManagerTest() {
        runtime.SetSaveStore(&store);
        main.scoreID = "MainScore";
        combo.scoreID = "Combo";
        // Shares its identifier with combo on purpose, and therefore the stored best as well.
        twin.scoreID = "Combo";
        extra.scoreID = "Extra";
    }

    ScoreManager& Place(std::vector<ScoreData*> listed, ScoreData* mainScore) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            manager = &scene.CreateGameObject("Scores").AddComponent<ScoreManager>();
            manager->scores = std::move(listed);
            manager->mainScore = mainScore;
        });
        manager->Setup(nullptr);
        return *manager;
    }

    Engine::MemorySaveStore store;
    ScoreData main, combo, twin, extra;
    ScoreManager* manager = nullptr;
};

TEST_F(ScoreManagerTest, SetupLoadsTheListedScoresAndTheFirstOfAnIdentifierIsFound) {
    store.SetInt("BestScoreKeyCombo", 9);
    // The null entry stands for an empty slot in the list; it is skipped and does not appear among
    // all scores.
    ScoreManager& scores = Place({&main, nullptr, &combo, &twin}, &main);
    EXPECT_EQ(ScoreManager::Instance(), &scores);
    EXPECT_EQ(scores.MainScore(), &main);
    EXPECT_EQ(combo.BestScore(), 9);
    EXPECT_EQ(twin.BestScore(), 9) << "both are set up; only the lookup prefers the first";
    EXPECT_THAT(scores.GetAllScores(), ElementsAre(&main, &combo, &twin));
    ScoreData* found = nullptr;
    EXPECT_TRUE(scores.TryGetScoreData("Combo", found));
    EXPECT_EQ(found, &combo);
    EXPECT_FALSE(scores.TryGetScoreData("Nothing", found));
    // A failed lookup clears the result: found still pointed at combo from the call before.
    EXPECT_EQ(found, nullptr);
}

TEST_F(ScoreManagerTest, ResetsAndSavesTreatTheMainScoreFirstThenTheList) {
    std::vector<std::string> resets;
    main.OnScoreModified.Subscribe([&](const ScoreData::ScoreModifyData&) { resets.push_back("main"); });
    combo.OnScoreModified.Subscribe([&](const ScoreData::ScoreModifyData&) { resets.push_back("combo"); });
    ScoreManager& scores = Place({&combo, &main}, &main);
    scores.ResetAllScores();
    // The main score is reset twice, once for itself and once as a list entry. The listeners were
    // added before Setup, so the exact list also shows that Setup reports no modification.
    EXPECT_THAT(resets, ElementsAre("main", "combo", "main"));

    main.Add(30);
    scores.Save();
    EXPECT_EQ(store.GetInt("BestScoreKeyMainScore"), 30);
}

// Saving a best that was never loaded would overwrite the player's stored one.
TEST_F(ScoreManagerTest, AMainScoreLeftOffTheListStillLoadsBeforeItCanBeSaved) {
    store.SetInt("BestScoreKeyMainScore", 500);
    ScoreManager& scores = Place({&combo}, &main);
    EXPECT_EQ(main.BestScore(), 500);
    // 20 stays below the loaded 500. Had the best started at 0, 20 would have become the new best
    // and been saved over it.
    main.Add(20);
    scores.Save();
    EXPECT_EQ(store.GetInt("BestScoreKeyMainScore"), 500);
    ScoreData* found = nullptr;
    EXPECT_TRUE(scores.TryGetScoreData("MainScore", found));
    EXPECT_EQ(found, &main);
}

TEST_F(ScoreManagerTest, ACustomScoreIsRegisteredAndSetUpOnceItsIdentifierIsNew) {
    store.SetInt("BestScoreKeyExtra", 12);
    ScoreManager& scores = Place({&main, &combo}, &main);
    // The twin is turned away because combo already holds its identifier. Extra goes in once, its
    // repeat is ignored, and so is null.
    scores.AddCustomScore(&twin);
    scores.AddCustomScore(&extra);
    scores.AddCustomScore(&extra);
    scores.AddCustomScore(nullptr);
    EXPECT_THAT(scores.GetAllScores(), ElementsAre(&main, &combo, &extra));
    // Only a Setup during registration can have brought in the stored 12.
    EXPECT_EQ(extra.BestScore(), 12);
}

TEST_F(ScoreManagerTest, WithoutAMainScoreResetsAndSavesStillWalkTheList) {
    ScoreManager& scores = Place({&combo}, nullptr);
    combo.Add(4);
    scores.ResetAllScores();
    scores.Save();
    EXPECT_EQ(combo.CurrentScore(), 0);
    // The best of 4 survives the reset, so saving afterwards still stores it.
    EXPECT_EQ(store.GetInt("BestScoreKeyCombo"), 4);
}

} // namespace
