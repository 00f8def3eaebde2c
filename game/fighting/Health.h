#pragma once
// The hit points of a fighter. Death is final: once health reaches 0 it stays there and nothing more
// is announced but the damage reports.
//
// A killing hit announces, in order: OnCurrentHealthChanged(0), the message "OnDieHealthEvent", OnDie,
// the message "OnDamageHealthEvent" (with the result), OnDamage. The messages reach every component of
// the health's own object that handles them.

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/fighting/DamageData.h"

namespace Fendra::FightingSystem {

class Health final : public Engine::Component {
public:
    static constexpr const char* DieMessage = "OnDieHealthEvent";
    static constexpr const char* DamageMessage = "OnDamageHealthEvent";

    Engine::Event<float> OnCurrentHealthChanged;
    Engine::Event<const DamageResultData&> OnDamage;
    Engine::Event<> OnDie;
    float maxHealth = 100.0f;
    float initHealth = 100.0f;

    float CurrentHealth() const { return _currentHealth; }
    // Clamped to 0..maxHealth; a dead health ignores it.
    void SetCurrentHealth(float value);
    bool IsAlive() const { return _isAlive; }

    DamageResultData Damage(const DamageData& damageData);
    // The new maximum, and a current health set to it.
    void SetMaxHealth(float getValue);
    // 0 for a health without a positive maximum, so a bar never reads a division by zero.
    float GetHealthRatio() const { return maxHealth > 0.0f ? _currentHealth / maxHealth : 0.0f; }

    // Before the fighter on the same object, whose set-up writes the health after this.
    int ExecutionOrder() const override { return -100; }
    void Awake() override;

private:
    float _currentHealth = 0.0f;
    bool _isAlive = true;
};

} // namespace Fendra::FightingSystem
