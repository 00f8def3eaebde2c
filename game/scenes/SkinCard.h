#pragma once
// The reward card of the hand skins: the next skin's picture, its name, its progress as a bar and a
// fraction ("3 / 4"), and the view that takes the card over when the skin opens: the glove large on a
// burst, "New gloves!" and when they are worn. Each showing of the card (each enabling) advances the
// next skin.

#include "engine/EngineFwd.h"

#include <glm/vec2.hpp>

namespace Fendra::Scenes {

inline constexpr glm::vec2 SkinCardSize{840.0f, 340.0f};

// Pinned to `anchor` of `parent` (the card's pivot alike), at `position` from it.
Engine::GameObject& BuildSkinCard(Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position);

} // namespace Fendra::Scenes
