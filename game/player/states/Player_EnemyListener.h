#pragma once
// A listening stance for the enemy's super punch: the player idles while the timing bar waits for the
// tap. The game initialises it but answers the super punch through the player controller instead.

#include "engine/EngineFwd.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <functional>
#include <string_view>

namespace Fendra::Player::States {

class Player_EnemyListener final : public FightingSystem::States::Fighter_BaseState {
public:
    enum class State { Listen = 0, Dodge = 1, Attack = 2 };

    static constexpr float IdleCrossFade = 0.2f;

    std::string_view StateClassName() const override { return "Player_EnemyListener"; }
    State CurrentState() const { return _currentState; }

    void OnStateEnter(BaseState* fromState) override;
    // Listens, showing the timing bar over `hand`; its answer lets the super punch go on through
    // `continueSuperPunch`.
    void StartListen(std::function<void(bool)> continueSuperPunch, Engine::Transform& hand);
    void SetNewState(State newState) { _currentState = newState; }
    void Dodge() {}

private:
    State _currentState = State::Listen;
};

} // namespace Fendra::Player::States
