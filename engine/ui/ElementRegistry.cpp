/*
 * Keeps track of the enabled canvases, graphics and canvas groups, so that walking the interface
 * needs no search through every object's components. Canvases sit in one list that is sorted only
 * when asked for, and each object with registered parts has an entry keyed by its address. Every
 * Remove finishes with Release, which drops the entry once nothing is left in it. The pointers are
 * not owned, so components must be removed before they are destroyed.
 */
#include "engine/ui/ElementRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine {
namespace {

// A linear search by address; a component not found would give the component count.
std::ptrdiff_t ComponentIndex(const Component& component) {
    const auto components = component.GetGameObject().Components();
    return std::find_if(components.begin(), components.end(),
                        [&](const auto& owned) { return owned.get() == &component; }) -
           components.begin();
}

// Components can be enabled in any order, but the canvas walk combines groups and visits graphics
// in list order. With components 1 and 3 listed, adding 2 puts it before 3.
template <class T>
void InsertInComponentOrder(std::vector<T*>& list, T& component) {
    const std::ptrdiff_t index = ComponentIndex(component);
    const auto later = std::find_if(list.begin(), list.end(),
                                    [&](const T* listed) { return ComponentIndex(*listed) > index; });
    list.insert(later, &component);
}

} // namespace

void ElementRegistry::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
    _sorted = false;
    _byObject[&canvas.GetGameObject()].isCanvas = true;
}

void ElementRegistry::Remove(Canvas& canvas) {
    // Erasing leaves the others in their relative order, so _sorted can stay as it is.
    std::erase(_canvases, &canvas);
    if (auto found = _byObject.find(&canvas.GetGameObject()); found != _byObject.end())
        found->second.isCanvas = false;
    // Must follow the clearing of isCanvas, or the entry would still count as in use and stay
    // behind.
    Release(canvas.GetGameObject());
}

void ElementRegistry::Add(Graphic& graphic) {
    InsertInComponentOrder(_byObject[&graphic.GetGameObject()].graphics, graphic);
}

void ElementRegistry::Remove(Graphic& graphic) {
    if (auto found = _byObject.find(&graphic.GetGameObject()); found != _byObject.end())
        std::erase(found->second.graphics, &graphic);
    Release(graphic.GetGameObject());
}

void ElementRegistry::Add(CanvasGroup& group) {
    InsertInComponentOrder(_byObject[&group.GetGameObject()].groups, group);
}

void ElementRegistry::Remove(CanvasGroup& group) {
    if (auto found = _byObject.find(&group.GetGameObject()); found != _byObject.end())
        std::erase(found->second.groups, &group);
    Release(group.GetGameObject());
}

std::span<Canvas* const> ElementRegistry::CanvasesInDrawOrder() {
    if (!_sorted) {
        // Stable, so that canvases of equal order keep the order they were enabled in.
        std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
            return a->SortingOrder() < b->SortingOrder();
        });
        // Several changes between two reads thus cost a single sort. The returned span views the
        // member vector, so adding or removing a canvas while iterating would invalidate it.
        _sorted = true;
    }
    return _canvases;
}

const ElementComponents* ElementRegistry::ComponentsOf(const GameObject& object) const {
    const auto found = _byObject.find(&object);
    // The pointer lasts until the object's entry is erased; null means nothing is registered on
    // the object.
    return found == _byObject.end() ? nullptr : &found->second;
}

void ElementRegistry::Release(const GameObject& object) {
    const auto found = _byObject.find(&object);
    if (found == _byObject.end()) return;
    const ElementComponents& components = found->second;
    if (components.graphics.empty() && components.groups.empty() && !components.isCanvas)
        _byObject.erase(found);
}

} // namespace Engine
