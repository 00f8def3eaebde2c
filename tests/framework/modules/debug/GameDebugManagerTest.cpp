#include "framework/modules/debug/GameDebugManager.h"

#include "engine/save/MemorySaveStore.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/score/ScoreManager.h"
#include "tests/engine/ui/InterfaceFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::InputEventType;
using Engine::KeyCode;
using Vantor::Modules::DebugModule::GameDebugManager;
using Vantor::Modules::ScoreSystem::ScoreData;
using Vantor::Modules::ScoreSystem::ScoreManager;

class GameDebugManagerTest : public Fendra::Testing::InterfaceFixture {
protected:
    GameDebugManagerTest() {
        runtime.SetSaveStore(&store);
        score.scoreID = "MainScore";
    }

    void Place(bool withScores) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Debug");
            object.AddComponent<GameDebugManager>();
            if (!withScores) return;
            auto& scores = object.AddComponent<ScoreManager>();
            scores.mainScore = &score;
            scores.scores = {&score};
            scores.Setup(nullptr);
        });
    }

    static Engine::InputEvent Key(InputEventType type, KeyCode key) { return {type, key}; }
    void Press(KeyCode key) { Step({Key(InputEventType::KeyDown, key)}); }
    void Release(KeyCode key) { Step({Key(InputEventType::KeyUp, key)}); }

    Engine::MemorySaveStore store;
    ScoreData score;
};

TEST_F(GameDebugManagerTest, WithLeftShiftHeldEachArrowPressAddsOrRemovesTen) {
    Place(true);
    Press(KeyCode::UpArrow);
    Release(KeyCode::UpArrow);
    EXPECT_EQ(score.CurrentScore(), 0) << "no change without Shift";

    Press(KeyCode::LeftShift);
    Press(KeyCode::UpArrow);
    RunFrames(5);
    EXPECT_EQ(score.CurrentScore(), 10) << "a held arrow counts once";
    Release(KeyCode::UpArrow);
    Press(KeyCode::UpArrow);
    Release(KeyCode::UpArrow);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(score.CurrentScore(), 10);
    EXPECT_EQ(score.BestScore(), 20);

    Release(KeyCode::LeftShift);
    Release(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(score.CurrentScore(), 10);
}

TEST_F(GameDebugManagerTest, WithoutAScoreServiceTheKeysDoNothing) {
    Place(false);
    Press(KeyCode::LeftShift);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(ScoreManager::Instance(), nullptr);
}

} // namespace
