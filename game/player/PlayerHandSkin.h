#pragma once
// One skin of the player's hands: its model, its card picture and its unlock progress, saved under
// the asset's name + the model's name + "Skin_Progression_Key". A skin is open at a progress of 1 or
// more; a free one is open from the start and stores nothing.
//
//     {"type": "PlayerHandSkin", "isFree": false, "sprite": "Icon_Glove", "spriteColor": [0.2, 0.5, 1],
//      "skin": {"name": "Ocean", "parts": [...]}}
//
// "skin" is a hand model (HandSkinTemplate); "spriteColor" tints the card picture, white by default.

#include "engine/assets/DataAsset.h"
#include "engine/save/SavedKeyClaims.h"
#include "engine/ui/Sprite.h"
#include "game/player/HandSkinTemplate.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace Fendra::Player {

class PlayerHandSkin final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "PlayerHandSkin";

    PlayerHandSkin() = default;
    // For skins made in code.
    explicit PlayerHandSkin(std::string name) : DataAsset(std::move(name)) {}

    bool isFree = false;
    HandSkinTemplate skin;
    Engine::Sprite sprite;
    glm::vec3 spriteColor{1.0f};

    const HandSkinTemplate& Skin() const { return skin; }
    const Engine::Sprite& Sprite() const { return sprite; }
    float CurrentProgression() const { return _currentProgression; }

    // A free skin is open (1) without reading anything; any other loads its saved progress, 0 when none.
    void Setup();
    bool IsOpen() const { return _currentProgression >= 1.0f; }
    // No upper bound; the new progress is written to the store at once.
    void AddProgression(float amount);

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    Engine::SavedKeyShape StoreKeyShape() const { return {Name(), skin.name, "Skin_Progression_Key"}; }
    std::string GetStoreKey() const { return StoreKeyShape().Key(); }

    float _currentProgression = 0.0f;
};

} // namespace Fendra::Player
