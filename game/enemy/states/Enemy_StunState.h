#pragma once
// The enemy dazed by the player's counter-punch: for a set time, or until StopStun when the time is 0
// or less. The attack cycle stands still meanwhile. Trace lines "stun": phase "start" with its
// duration, phase "end".

#include "engine/EngineFwd.h"
#include "engine/animation/Animator.h"
#include "game/fighting/states/Fighter_BaseState.h"

#include <functional>

namespace Fendra::EnemySystem {

class Enemy_StunState final : public FightingSystem::States::Fighter_BaseState {
public:
    static constexpr std::uint32_t Stunning = Engine::Animator::StringToHash("Stunning");

    Engine::FeedbackPlayer* startStunFeedbacks = nullptr;
    Engine::FeedbackPlayer* endStunFeedbacks = nullptr;

    std::string_view StateClassName() const override { return "Enemy_StunState"; }

    // Whether the stun state was entered (a stun under way is neither restarted nor extended).
    bool Stun(float duration, std::function<void()> completeCallback);
    void StopStun();

    void OnStateEnter(BaseState* fromState) override;
    void OnStateUpdate(float deltaTime) override;
    void OnStateExit(BaseState* toState) override;

private:
    std::function<void()> _completeCallback;
    float _stunDuration = 0.0f;
    bool _isForever = false;
};

} // namespace Fendra::EnemySystem
