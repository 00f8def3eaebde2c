#pragma once
// The player's death, final: entered on its health's "OnDieHealthEvent", it plays "Player Die", tells
// the scene's fight manager (which loses the game while one is on) and plays dieFeedbacks. It is never
// left, so the loss is reported once.

#include "engine/EngineFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <string_view>

namespace Fendra::Player::States {

class Player_DieState final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr const char* AnimationState = "Player Die";

    Engine::FeedbackPlayer* dieFeedbacks = nullptr;

    std::string_view StateClassName() const override { return "Player_DieState"; }

    void OnStateEnter(BaseState* fromState) override;
    bool CanExitState(BaseState* /*toState*/) override { return false; }

    void Awake() override;
};

} // namespace Fendra::Player::States
