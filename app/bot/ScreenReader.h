#pragma once
// What the bot sees: the pages on screen, the enemy's warning, the timing bar's fill against its zone,
// and the buttons a finger could press, each with its place on the screen. Everything is read off the
// interface and the drawn scene, as a player's eyes would take it in; nothing of the fight's own
// bookkeeping (timers, states) is looked at.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "game/FendraFwd.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Fendra::App::Bot {

// A button that is shown and can be pressed, at the middle of its rectangle in screen pixels.
struct ScreenButton {
    std::string name;
    glm::vec2 center{0.0f};
};

// A shop button with the price and level its labels show, and whether its card says the upgrade is at
// its top level.
struct ShopOffer {
    ScreenButton button;
    int cost = 0;
    int level = 0;
    bool topLevel = false;
};

// The timing bar while it waits for an answer: its fill as a fraction of the bar's full size, and the
// band of fills that counts as in the zone.
struct TimingBarView {
    float fill = 1.0f;
    float zoneLow = 0.0f;
    float zoneHigh = 0.0f;

    bool InZone() const { return fill >= zoneLow && fill <= zoneHigh; }
};

struct ScreenView {
    // The pages shown in full (faded in and taking presses), by name.
    std::vector<std::string> pages;
    bool enemyWarning = false;
    std::optional<TimingBarView> timingBar;
    // The pressable buttons of the pages shown, shop buttons included.
    std::vector<ScreenButton> buttons;
    std::vector<ShopOffer> shop;
    // The coins the page's counter shows, when a page shows them.
    std::optional<int> money;
    // A point over the fight, clear of the interface, where a tap punches.
    glm::vec2 fightPoint{0.0f};

    bool Shows(std::string_view page) const;
    const ScreenButton* Button(std::string_view name) const;
};

class ScreenReader {
public:
    ScreenView Read(const Engine::Runtime& runtime);

private:
    // Found once per game scene.
    Engine::WeakRef<EnemySystem::EnemyWarningEffect> _warning;
};

} // namespace Fendra::App::Bot
