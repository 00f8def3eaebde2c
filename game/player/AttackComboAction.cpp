/*
 * Chooses punches from a loaded list, either at random or in sequence. Both ways share
 * _currentComboIndex, so a random pick also moves the place from which the sequence goes on.
 */
#include "game/player/AttackComboAction.h"

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "game/player/AttackAction.h"

#include <string>

namespace Fendra::Player {

void AttackComboAction::Setup(Player::PlayerController* playerController) {
    PlayerAction::Setup(playerController);
    ResetCombo();
}

void AttackComboAction::ResetCombo() { SetCurrentComboIndex(0); }

AttackAction* AttackComboAction::GetRandomAttack() {
    const int count = static_cast<int>(actions.size());
    if (count == 0) return nullptr;
    // Returned here because the loop below could never find a second index.
    if (count == 1) return actions.front();
    // With three punches and index 0, the loop draws until it gets 1 or 2; the next call finds 0
    // free and takes it without drawing.
    int candidate = _currentRandomIndex;
    while (candidate == _currentComboIndex) candidate = Engine::Random::Range(0, count);
    _currentComboIndex = candidate;
    return actions[static_cast<size_t>(candidate)];
}

AttackAction* AttackComboAction::GetNextAttackAction(bool& isLast) {
    const int count = static_cast<int>(actions.size());
    if (count == 0) {
        isLast = true;
        return nullptr;
    }
    AttackAction* attack = actions[static_cast<size_t>(_currentComboIndex % count)];
    // With two punches, the first call moves 0 to 1; the second moves 1 to 2, which reaches the
    // count, so listeners hear 2 and then 0.
    SetCurrentComboIndex(_currentComboIndex + 1);
    isLast = _currentComboIndex >= count;
    if (isLast) {
        Perform();
        ResetCombo();
    }
    return attack;
}

void AttackComboAction::SetCurrentComboIndex(int index) {
    if (index == _currentComboIndex) return;
    _currentComboIndex = index;
    OnCurrentComboIndexChanged.Invoke(index);
}

void AttackComboAction::Read(const Engine::AssetReader& reader) {
    PlayerAction::Read(reader);
    const std::vector<std::string> names = reader.StringList("actions", {});
    if (names.empty()) reader.Fail("actions", "expected the names of one or more attack actions");
    for (size_t i = 0; i < names.size(); ++i) {
        AttackAction* attack = Engine::Resources::Load<AttackAction>(names[i]);
        // Counted from 0, so a bad second name is reported as actions[1].
        const std::string field = "actions[" + std::to_string(i) + "]";
        if (!attack) reader.Fail(field, "no attack action named '" + names[i] + "' could be loaded");
        actions.push_back(attack);
    }
}

} // namespace Fendra::Player
