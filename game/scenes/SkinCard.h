#pragma once
// The reward card of the hand skins: the next skin's picture, its progress bar and the "equipped"
// label. Each showing of the card (each enabling) advances the next skin.

#include "engine/EngineFwd.h"

#include <glm/vec2.hpp>

namespace Fendra::Scenes {

// Pinned to `anchor` of `parent` (the card's pivot alike), at `position` from it.
Engine::GameObject& BuildSkinCard(Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position);

} // namespace Fendra::Scenes
