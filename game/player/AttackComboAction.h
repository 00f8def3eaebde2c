#pragma once
// The punches of one hand, and the choice of the next one.
//
//     {"type": "AttackComboAction", "coolDown": 1, "actions": ["Punch Right 1", "Punch Right 2"]}
//
// "actions" names AttackAction assets, loaded by name; a combo needs at least one, and a name that
// does not load fails the combo's file too.
//
// GetRandomAttack alternates the first punch with a random other one; GetNextAttackAction walks the
// punches in order and starts the combo's cool-down when it hands out the last. A combo made in code
// with no punches hands out none.

#include "game/FendraFwd.h"
#include "game/player/PlayerAction.h"

#include <string_view>
#include <vector>

namespace Fendra::Player {

class AttackComboAction final : public PlayerAction {
public:
    static constexpr std::string_view AssetType = "AttackComboAction";

    Engine::Event<int> OnCurrentComboIndexChanged;

    std::vector<AttackAction*> actions;

    const std::vector<AttackAction*>& Actions() const { return actions; }
    // The index of the last punch chosen.
    int CurrentComboIndex() const { return _currentComboIndex; }

    // The base Setup, then the combo back to its first punch.
    void Setup(Player::PlayerController* playerController) override;

    void ResetCombo();
    // With one punch, always that one. With more, the first punch unless it was the last one chosen, in
    // which case a random other one. Moves the index without telling the listeners.
    AttackAction* GetRandomAttack();
    // The punch at the index, then the index one further; after the last punch the combo's cool-down
    // starts, the index returns to 0 and `isLast` is set.
    AttackAction* GetNextAttackAction(bool& isLast);

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    void SetCurrentComboIndex(int index);

    int _currentRandomIndex = 0;
    int _currentComboIndex = 0;
};

} // namespace Fendra::Player
