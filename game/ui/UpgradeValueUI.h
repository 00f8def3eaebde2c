#pragma once
// The shop button of one upgrade: shows the price of the next level ("30$") and, when it has a level
// label, the level ("LEVEL 3"), and buys the next level with the money wallet when clicked.
//
// A purchase the wallet cannot pay, or one past the cap, takes nothing and says so with a forced
// notification ("No Enough Money", "Reached Max") and the warning haptic; a purchase that goes through
// takes the price, saves the wallet and the new level at once in one commit and plays the light-impact
// haptic. Each
// attempt is one "upgrade" trace line.
//
// The labels follow the upgrade's OnLevelChanged while the button is enabled; since the upgrade's Setup
// drops its listeners, the upgrade is set up before the button is enabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::UI {

class UpgradeValueUI final : public Engine::Component {
public:
    static constexpr float NotificationDuration = 1.5f;

    Engine::Button* upgradeButton = nullptr;
    Core::UpgradeValue* upgradeValue = nullptr;
    Engine::Text* costText = nullptr;
    // May be left empty.
    Engine::Text* levelText = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Upgrade();
    void OnUpgradeValueChanged(int levelIndex);

    Engine::Subscription _clicked;
    Engine::Subscription _levelChanged;
};

} // namespace Fendra::UI
