#pragma once
// Base of the player's action assets: one thing the player can do, with its cool-down.
//
// An action is ready after Setup; Perform starts the cool-down, and UpdateAction, called by the player
// once a frame, counts Timer up until it reaches coolDown and the action is ready again. The assets
// live for the whole run: Setup resets their runtime values for each new player.
//
// Fields shared by every action file: "coolDown" (seconds, 2 by default).

#include "engine/assets/DataAsset.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::Player {

class PlayerAction : public Engine::DataAsset {
public:
    Engine::Event<> OnPerform;
    Engine::Event<bool> OnCanPerformChanged;

    float coolDown = 2.0f;

    Player::PlayerController* PlayerController() const { return _playerController; }
    // Seconds since the last Perform; stops once the action is ready.
    float Timer() const { return _timer; }
    bool CanPerform() const { return _canPerform; }

    // Ready at once, with Timer one second beyond the cool-down.
    virtual void Setup(Player::PlayerController* playerController);
    // 0 right after Perform, 1 or more when ready. Without a cool-down there is nothing to measure, so
    // the ratio is 1 when ready and 0 until the next update makes it so.
    virtual float GetRatio() const;
    // Also restarts a cool-down already running.
    virtual void Perform();
    virtual void ExitAction(FightingSystem::States::Fighter_BaseState* toState);
    virtual void EnterAction();

    void UpdateAction(float deltaTime);

protected:
    void SetTimer(float timer) { _timer = timer; }
    // Tells the listeners only of a real change.
    void SetCanPerform(bool canPerform);

    void Read(const Engine::AssetReader& reader) override;

private:
    Player::PlayerController* _playerController = nullptr;
    float _timer = 0.0f;
    bool _canPerform = false;
};

} // namespace Fendra::Player
