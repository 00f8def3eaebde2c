#pragma once
// The reward card: each time it is shown it advances the player's next hand skin by a quarter, shows
// its picture and fills its bar from 0 to the new progress; once the bar has filled, an open skin shows
// the "equipped" label. With no skin left to unlock the card hides itself.
//
// The bar follows the game's time scale, as the game's own interface tweens do.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/FendraFwd.h"

namespace Fendra::Player {

class PlayerHandSkinCard final : public Engine::Component {
public:
    static constexpr float ProgressionPerShowing = 0.25f;
    static constexpr float FillDelay = 0.25f;
    static constexpr float FillDuration = 0.25f;

    Engine::Slider* slider = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* equippedText = nullptr;

    PlayerHandSkin* HandSkin() const { return _handSkin; }

    // Adds a showing's progress to `playerHandSkin` (saved at once) and shows it.
    void Activate(PlayerHandSkin* playerHandSkin);

    void Awake() override;
    void OnEnable() override;

private:
    void ShowEquipped(bool shown) const;

    PlayerHandSkin* _handSkin = nullptr;
    Engine::Tween _fill;
};

} // namespace Fendra::Player
