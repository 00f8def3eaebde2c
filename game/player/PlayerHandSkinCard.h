#pragma once
// The reward card: each time it is shown it advances the player's next hand skin by a quarter, shows
// its picture, its name and its progress in showings ("3 / 4"), and fills its bar from 0 to the new
// progress. Once the bar has filled, a skin that has just opened gets a moment of its own: the card's
// details hide and the unlock view shows the new glove large ("New gloves!"). With no skin left to
// unlock the card hides itself.
//
// The bar follows the game's time scale, as the game's own interface tweens do.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/FendraFwd.h"

#include <string>

namespace Fendra::Player {

class PlayerHandSkinCard final : public Engine::Component {
public:
    static constexpr float ProgressionPerShowing = 0.25f;
    static constexpr float FillDelay = 0.25f;
    static constexpr float FillDuration = 0.25f;

    Engine::Slider* slider = nullptr;
    Engine::Image* image = nullptr;
    // Each may be left empty.
    Engine::Text* nameText = nullptr;
    Engine::Text* progressText = nullptr;
    // Hidden while the unlock view shows.
    Engine::GameObject* details = nullptr;
    Engine::GameObject* unlockView = nullptr;
    Engine::Image* unlockImage = nullptr;

    PlayerHandSkin* HandSkin() const { return _handSkin; }

    // "3 / 4": the showings a skin's progress stands for, of those that open it.
    static std::string ProgressFraction(float progression);

    // Adds a showing's progress to `playerHandSkin` (saved at once) and shows it.
    void Activate(PlayerHandSkin* playerHandSkin);

    void Awake() override;
    void OnEnable() override;

private:
    void ShowUnlock(bool shown) const;

    PlayerHandSkin* _handSkin = nullptr;
    Engine::Tween _fill;
};

} // namespace Fendra::Player
