/*
 * Builds a pair of gloves for display, without a fighter's body, and the skin series that dresses
 * them. The order matters: the series is filled first, then set up, and only then are the two
 * hands created and dressed from it. The hands are children of one object, so moving or turning
 * that object carries both.
 */
#include "game/scenes/PlayerHands.h"

#include "game/player/PlayerHandSkin.h"
#include "game/player/PlayerSkin.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Debug.h"

#include <string>

namespace Fendra::Scenes {
namespace {

// In unlock order; the first is free.
constexpr const char* HandSkins[] = {"ClassicGlove", "OceanGlove", "JungleGlove", "ChampionGlove",
                                     "ShadowGlove"};

// Low in the view on either side, the gloves pointing where the camera looks.
constexpr glm::vec3 HandsPosition{0.0f, 3.1f, -8.6f};
constexpr glm::vec3 HandsTurn{-25.0f, 0.0f, 0.0f};
// Distance of each hand from the middle, so the two stand 0.84 apart.
constexpr float HandsApart = 0.42f;

} // namespace

void BuildPlayerHands(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateGameObject("Player Hands");
    object.GetTransform().SetPosition(HandsPosition);
    object.GetTransform().SetEulerAngles(HandsTurn);
    auto& playerSkin = object.AddComponent<Player::PlayerSkin>();
    for (const char* name : HandSkins) {
        Player::PlayerHandSkin* skin = Engine::Resources::Load<Player::PlayerHandSkin>(name);
        // A missing skin is reported but does not stop the build, so the other skins can still be
        // used.
        if (!skin)
            Engine::Debug::LogError(std::string("No hand skin '") + name +
                                    "' was found; the series skips it");
        // Pushed even when null, so the later skins keep their place: without the second one, the
        // third still sits at index 2.
        playerSkin.handSkins.push_back(skin);
    }
    // Has to follow the loop, as the list is complete only here, and come before the hands are
    // dressed.
    playerSkin.Setup();

    Engine::GameObject& left = object.CreateChild("Left Hand");
    left.GetTransform().SetLocalPosition({-HandsApart, 0.0f, 0.0f});
    Engine::GameObject& right = object.CreateChild("Right Hand");
    right.GetTransform().SetLocalPosition({HandsApart, 0.0f, 0.0f});
    playerSkin.DressHands(left, right);
}

} // namespace Fendra::Scenes
