/*
 * Changes the main score from the keyboard: with left Shift held, the up arrow adds ScoreStep and
 * the down arrow removes it.
 */
#include "framework/modules/debug/GameDebugManager.h"

#include "engine/input/Input.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/score/ScoreManager.h"

namespace Vantor::Modules::DebugModule {

void GameDebugManager::Update() {
    if (!Engine::Input::GetKey(Engine::KeyCode::LeftShift)) return;
    ScoreSystem::ScoreManager* scores = ScoreSystem::ScoreManager::Instance();
    ScoreSystem::ScoreData* mainScore = scores ? scores->MainScore() : nullptr;
    // Covers both a missing score manager and one without a main score.
    if (!mainScore) return;
    // GetKeyDown is true only in the frame of the press, so holding the arrow adds one step.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) mainScore->Add(ScoreStep);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow)) mainScore->Remove(ScoreStep);
}

} // namespace Vantor::Modules::DebugModule
