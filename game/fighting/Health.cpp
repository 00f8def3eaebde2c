/*
 * Awake, Damage and SetMaxHealth all change health through SetCurrentHealth, the one place that
 * detects death.
 */
#include "game/fighting/Health.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <any>

namespace Fendra::FightingSystem {

void Health::Awake() { SetCurrentHealth(initHealth); }

void Health::SetCurrentHealth(float value) {
    if (!_isAlive) return;
    // std::clamp needs a lower bound no greater than the upper, so a negative maximum counts as 0.
    _currentHealth = std::clamp(value, 0.0f, std::max(maxHealth, 0.0f));
    OnCurrentHealthChanged.Invoke(_currentHealth);
    _isAlive = _currentHealth > 0.0f;
    if (!_isAlive) {
        GetGameObject().SendMessage(DieMessage);
        OnDie.Invoke();
    }
}

DamageResultData Health::Damage(const DamageData& damageData) {
    // A hit of 30 at 20 health reports 20.
    const float actual = std::min(damageData.DamageAmount, _currentHealth);
    SetCurrentHealth(_currentHealth - actual);
    const DamageResultData result{damageData, actual, !_isAlive};
    GetGameObject().SendMessage(DamageMessage, std::any(result));
    OnDamage.Invoke(result);
    return result;
}

void Health::SetMaxHealth(float getValue) {
    // Set first, since the clamp reads it: otherwise raising 100 to 150 would stop at 100.
    maxHealth = getValue;
    SetCurrentHealth(getValue);
}

} // namespace Fendra::FightingSystem
