#pragma once
// Loading the assets a scene is built with: a missing one is an error on the log that says what the
// game goes without, and the scene is built without it.

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

#include <string>

namespace Fendra::Scenes {

template <class T>
T* LoadRequired(const std::string& name, const char* neededFor) {
    T* asset = Engine::Resources::Load<T>(name);
    if (!asset) Engine::Debug::LogError("No asset '" + name + "' was found; " + neededFor);
    return asset;
}

} // namespace Fendra::Scenes
