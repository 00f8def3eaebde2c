/*
 * Passes effect names to the sound service, looked up afresh on each call.
 */
#include "game/core/GameSounds.h"

#include "framework/modules/sound/SoundManager.h"

namespace Fendra::Core::Sounds {

void Play(std::string_view name) {
    if (auto* sounds = Vantor::Modules::SoundSystem::SoundManager::Instance()) sounds->TryPlay(name);
}

} // namespace Fendra::Core::Sounds
