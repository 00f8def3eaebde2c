/*
 * Turns three actions from the shared action channel into progression events and matching log
 * lines. Setup joins the channel and OnDestroy leaves it; in between, each action passes through
 * ProgressionOf, which decides whether it is reported and how.
 */
#include "game/core/AnalyticsManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/log/Debug.h"
#include "framework/core/ActionEvent.h"
#include "framework/modules/levels/LevelsManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace Fendra::Core {
namespace {

using Vantor::Core::ActionType;

struct Progression {
    // The prefix is a view of a string literal, which lives as long as the program, so copies of
    // this struct stay valid.
    Engine::ProgressionStatus status;
    std::string_view logPrefix;
};

std::optional<Progression> ProgressionOf(ActionType actionType) {
    switch (actionType) {
    case ActionType::StartGame:
        return Progression{Engine::ProgressionStatus::Start, "Start - "};
    case ActionType::WinGame:
        return Progression{Engine::ProgressionStatus::Complete, "Win - "};
    case ActionType::LoseGame:
        return Progression{Engine::ProgressionStatus::Fail, "Fail - "};
    // A new action type lands here and goes unreported until it gets its own case.
    default:
        return std::nullopt;
    }
}

} // namespace

void AnalyticsManager::Setup(Vantor::Core::VantorManager*) { Vantor::Core::ActionEvent::AddListener(this); }

void AnalyticsManager::OnActionTriggered(ActionType actionType) {
    const std::optional<Progression> progression = ProgressionOf(actionType);
    if (!progression) return;
    const auto* levels = Vantor::Modules::LevelsSystem::LevelsManager::Instance();
    // Without a levels manager the level falls back to 0, giving "Stage 0". With index 7, a win
    // sends Complete for "Stage 7" and logs "Win - 7".
    const std::string level = std::to_string(levels ? levels->CurrentContinuesLevelIndex() : 0);
    Engine::Analytics::TrackProgressionEvent(progression->status, "Stage " + level, 0);
    Engine::Debug::Log(std::string(progression->logPrefix) + level);
}

void AnalyticsManager::OnDestroy() { Vantor::Core::ActionEvent::RemoveListener(this); }

} // namespace Fendra::Core
