#pragma once
// One dodge direction and the animation state that plays it.
//
//     {"type": "DodgeAction", "coolDown": 1.5, "dodgeDirection": "Left", "clipName": "Dodge Left"}
//
// dodgeDirection is "Right" (the default) or "Left". The cool-down limits the player only through the
// dodge's interface button; the dodge itself does not ask whether the action is ready.

#include "game/player/DodgeDirection.h"
#include "game/player/PlayerAction.h"

#include <string>
#include <string_view>

namespace Fendra::Player {

class DodgeAction final : public PlayerAction {
public:
    static constexpr std::string_view AssetType = "DodgeAction";

    DodgeDirection dodgeDirection = DodgeDirection::Right;
    std::string clipName;

    DodgeDirection GetDodgeDirection() const { return dodgeDirection; }
    const std::string& ClipName() const { return clipName; }

protected:
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Fendra::Player
