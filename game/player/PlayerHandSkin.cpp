/*
 * Loads a hand skin's description and keeps its unlock progress in memory and in the save store.
 * Both Setup and AddProgression go through the same key shape, so what one writes the other reads
 * back.
 */
#include "game/player/PlayerHandSkin.h"

#include "engine/assets/AssetReader.h"
#include "engine/save/SaveStore.h"
#include "framework/shared/StoredInRange.h"
#include "game/core/TraceKinds.h"

#include <limits>

namespace Fendra::Player {

void PlayerHandSkin::Setup() {
    if (!isFree) Engine::SaveStore::ClaimKey(Source(), StoreKeyShape());
    _currentProgression = isFree ? 1.0f
                                 : Vantor::Shared::LoadFloatInRange(GetStoreKey(), 0.0f, 0.0f,
                                                                    std::numeric_limits<float>::max());
}

void PlayerHandSkin::AddProgression(float amount) {
    // Setup must have run before: without it the sum would start from 0 and overwrite the saved
    // progress.
    _currentProgression += amount;
    Engine::SaveStore::SetFloat(GetStoreKey(), _currentProgression);
    Engine::SaveStore::Save();
    Core::TraceKinds::Skin(Name(), _currentProgression, IsOpen());
}

void PlayerHandSkin::Read(const Engine::AssetReader& reader) {
    isFree = reader.Bool("isFree", isFree);
    if (!reader.Has("skin")) reader.Fail("skin", "a hand skin needs its hand model");
    skin = HandSkinTemplate::Read(reader.Object("skin"));
    sprite.name = reader.String("sprite", sprite.name);
    spriteColor = reader.Vec3("spriteColor", spriteColor);
}

} // namespace Fendra::Player
