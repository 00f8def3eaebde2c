#pragma once
// Reports the player's progression to the publisher: a start, complete or fail event named "Stage N"
// each time a game starts, is won or is lost, N being the running level number, and the same moment on
// the log ("Start - N", "Win - N", "Fail - N") whatever the debug flag. Other actions report nothing.
//
// Placing it: a component beneath the framework manager, which sets it up; it listens to the action
// channel from then on.
//
//     services.CreateChild("Analytics").AddComponent<AnalyticsManager>();

#include "engine/core/Component.h"
#include "framework/core/IActionEventListener.h"
#include "framework/core/ISetup.h"

namespace Fendra::Core {

class AnalyticsManager final : public Engine::Component,
                               public Vantor::Core::ISetup,
                               public Vantor::Core::IActionEventListener {
public:
    // Set-up does not keep the manager, so this is always empty.
    Vantor::Core::VantorManager* VantorManager() const override { return nullptr; }
    void Setup(Vantor::Core::VantorManager* vantor) override;
    void OnActionTriggered(Vantor::Core::ActionType actionType) override;

    // The channel holds plain pointers, so the service leaves it when it goes.
    void OnDestroy() override;
};

} // namespace Fendra::Core
