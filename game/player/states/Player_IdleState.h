#pragma once
// The player at rest: it turns to the enemy and holds the fighting distance, closing in beyond
// stopDistance + 0.1 and backing off inside stopDistance - 0.1, while the enemy stands still.

#include "game/fighting/states/Fighter_BaseState.h"

#include <string_view>

namespace Fendra::Player::States {

class Player_IdleState final : public FightingSystem::States::Fighter_IdleState {
public:
    // Of the fighting distance, either way, in which the player stands.
    static constexpr float DistanceSlack = 0.1f;

    std::string_view StateClassName() const override { return "Player_IdleState"; }

    void OnStateUpdate(float deltaTime) override;
};

} // namespace Fendra::Player::States
