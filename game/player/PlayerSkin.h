#pragma once
// The player's hand skins: an ordered series, unlocked one after the other. Setup loads every skin's
// progress and picks the one to wear, the last open skin of the series, and the next one to unlock,
// the entry after it. The player calls Setup when it is created and then dresses its hands, so a skin
// unlocked during a level is worn from the next one.

#include "engine/core/Component.h"
#include "game/FendraFwd.h"

#include <vector>

namespace Fendra::Player {

class PlayerSkin final : public Engine::Component {
public:
    // In unlock order. Empty entries (skins that failed to load) are passed over.
    std::vector<PlayerHandSkin*> handSkins;

    // None while no skin is open.
    PlayerHandSkin* CurrentHandSkin() const { return _currentHandSkin; }
    // The first entry while no skin is open; left as it was once the last skin is worn.
    PlayerHandSkin* NextHandSkin() const { return _nextHandSkin; }

    void Setup();
    // Dresses both hands in the current skin, the left one mirrored; while no skin is open they stay
    // bare.
    void DressHands(PlayerHand& leftHand, PlayerHand& rightHand) const;

private:
    PlayerHandSkin* _currentHandSkin = nullptr;
    PlayerHandSkin* _nextHandSkin = nullptr;
};

} // namespace Fendra::Player
