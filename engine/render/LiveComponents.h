#pragma once
// Walks the live components of one type: enabled, on active objects, in the loaded scenes (the
// persistent scene first, then each in load order and hierarchy order).

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine {

template <class T, class Visitor>
void ForEachLive(SceneManager& scenes, Visitor&& visit) {
    for (Scene* scene : scenes.AllScenes()) {
        for (GameObject* root : scene->RootObjects()) {
            root->VisitComponentsInChildren(false, [&](Component& component) {
                if (auto* match = component.template As<T>(); match && match->IsActiveAndEnabled()) {
                    visit(*match);
                }
                return false;
            });
        }
    }
}

} // namespace Engine
