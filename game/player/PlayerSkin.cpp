/*
 * Chooses the skin the player wears and the one to unlock next from the order of handSkins, then
 * puts the worn one on both hands.
 */
#include "game/player/PlayerSkin.h"

#include "game/player/PlayerHand.h"
#include "game/player/PlayerHandSkin.h"

#include <algorithm>

namespace Fendra::Player {

void PlayerSkin::Setup() {
    PlayerHandSkin* open = nullptr;
    for (PlayerHandSkin* skin : handSkins) {
        if (!skin) continue;
        skin->Setup();
        // The last open skin in the list wins.
        if (skin->IsOpen()) open = skin;
    }
    _currentHandSkin = open;
    // The search starts just past the worn skin: with open, open, closed, the second is worn and
    // the third is next.
    auto after = open ? std::find(handSkins.begin(), handSkins.end(), open) + 1 : handSkins.begin();
    after = std::find_if(after, handSkins.end(), [](const PlayerHandSkin* skin) { return skin != nullptr; });
    if (after != handSkins.end()) _nextHandSkin = *after;
}

void PlayerSkin::DressHands(PlayerHand& leftHand, PlayerHand& rightHand) const {
    // Set before Setup, which reads it while building the model.
    leftHand.mirrored = true;
    rightHand.mirrored = false;
    leftHand.Setup(_currentHandSkin);
    rightHand.Setup(_currentHandSkin);
}

} // namespace Fendra::Player
