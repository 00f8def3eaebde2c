#pragma once
// The fight's own controls: a dodge button in each bottom corner of the game page, sized for a thumb,
// and the player's input on the interface root, so that it hears taps on every page: it turns taps
// outside the interface into the start of the game and punches.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"

namespace Fendra::Scenes {

Player::PlayerInputs& BuildFightControls(Engine::GameObject& canvas, Engine::GameObject& gamePage);

} // namespace Fendra::Scenes
