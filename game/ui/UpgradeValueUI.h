#pragma once
// The shop button of one upgrade: shows the price of the next level ("30", beside a coin), what that
// level gives ("+20 health") and, when it has a level label, the level ("LEVEL 3"), and buys the next
// level with the money wallet when clicked. While the wallet cannot pay the price the card takes its
// `unaffordable` look (dimmed, the price in red), following the wallet as it changes.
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

#include <glm/vec4.hpp>
#include <string>

namespace Fendra::UI {

class UpgradeValueUI final : public Engine::Component {
public:
    static constexpr float NotificationDuration = 1.5f;

    Engine::Button* upgradeButton = nullptr;
    Core::UpgradeValue* upgradeValue = nullptr;
    Engine::Text* costText = nullptr;
    // May be left empty.
    Engine::Text* levelText = nullptr;
    Engine::Text* gainText = nullptr;
    // What a level adds to, as the gain label names it ("health").
    std::string gainName;

    // The colours of the card's parts, each of which may be left empty.
    struct Look {
        glm::vec4 face{1.0f};
        glm::vec4 icon{1.0f};
        glm::vec4 pill{1.0f};
        glm::vec4 cost{1.0f};
    };
    Engine::Image* face = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* pill = nullptr;
    Look affordable;
    Look unaffordable;

    // "+20 health", "+0.5 power": the gain of one level, in as few digits as it needs.
    static std::string GainLabel(float amount, const std::string& name);

    bool LooksAffordable() const { return _affordable; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Upgrade();
    void OnUpgradeValueChanged(int levelIndex);
    void ShowAffordable();

    Engine::Subscription _clicked;
    Engine::Subscription _levelChanged;
    Engine::Subscription _walletModified;
    bool _affordable = true;
};

} // namespace Fendra::UI
