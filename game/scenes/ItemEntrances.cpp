/*
 * Gives each item an idle animation component whose delay grows from item to item.
 */
#include "game/scenes/ItemEntrances.h"

#include "engine/core/GameObject.h"
#include "framework/ui/animation/AnimateItemIdle.h"

namespace Fendra::Scenes {
namespace {

constexpr float PopDuration = 0.3f;

} // namespace

void EnterInTurn(const std::vector<Engine::GameObject*>& items, float firstDelay) {
    float delay = firstDelay;
    for (Engine::GameObject* item : items) {
        // A null item takes no turn: with a first delay of 0.1, the items present start at 0.1,
        // 0.16, 0.22.
        if (!item) continue;
        auto& pop = item->AddComponent<Vantor::UI::Animation::AnimateItemIdle>();
        pop.duration = PopDuration;
        pop.delay = delay;
        delay += EntranceStagger;
    }
}

} // namespace Fendra::Scenes
