/*
 * Flattens the registered canvases into one list of draw items, back to front. The registry gives
 * the canvases in draw order, the canvas walk gives each graphic with its placement and group
 * state, and the callback combines these into an item. Graphics that end up fully transparent, or
 * whose Describe returns false, add nothing.
 */
#include "engine/ui/CanvasDrawList.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Engine {

void BuildCanvasDrawList(SceneManager& scenes, glm::ivec2 screenSize, std::vector<CanvasDrawItem>& items) {
    // Clearing keeps the vector's capacity, so passing the same one every frame saves
    // reallocating.
    items.clear();
    const std::vector<Scene*> shown = scenes.AllScenes();
    ElementRegistry& elements = EventSystem::Current().Elements();
    for (const Canvas* canvas : elements.CanvasesInDrawOrder()) {
        if (std::find(shown.begin(), shown.end(), &canvas->GetGameObject().GetScene()) == shown.end())
            continue;
        ForEachGraphic(
            elements, *canvas, glm::vec2(screenSize),
            [&](const Graphic& graphic, const ElementPlacement& placement, const GroupState& groups) {
                CanvasDrawItem item;
                item.color = graphic.Color() * graphic.StateTint();
                item.color.a *= groups.alpha;
                // Tested once the group alpha is in, so a group at alpha 0 also drops the graphics
                // below it, except under a group that ignores its parents.
                if (item.color.a <= 0.0f) return;
                const ElementRect rect = placement.ScreenRect();
                item.min = rect.min;
                item.max = rect.max;
                item.pivot = rect.pivot;
                item.rotation = rect.rotation;
                if (graphic.Describe(item, placement.VerticalScale())) items.push_back(item);
            });
    }
}

} // namespace Engine
