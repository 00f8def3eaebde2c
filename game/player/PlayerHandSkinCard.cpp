#include "game/player/PlayerHandSkinCard.h"

#include "engine/core/GameObject.h"
#include "engine/log/Contract.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHandSkin.h"
#include "game/player/PlayerSkin.h"

namespace Fendra::Player {

void PlayerHandSkinCard::Awake() {
    if (!ENGINE_CONTRACT(slider && image, "the skin card needs its bar and its picture")) SetEnabled(false);
}

void PlayerHandSkinCard::OnEnable() {
    ShowEquipped(false);
    const PlayerSkin* playerSkin = Engine::FindObjectOfType<PlayerSkin>();
    if (PlayerHandSkin* next = playerSkin ? playerSkin->NextHandSkin() : nullptr) {
        Activate(next);
    } else {
        GetGameObject().SetActive(false);
    }
}

void PlayerHandSkinCard::Activate(PlayerHandSkin* playerHandSkin) {
    playerHandSkin->AddProgression(ProgressionPerShowing);
    _handSkin = playerHandSkin;
    image->SetSprite(playerHandSkin->Sprite());
    image->SetColor(glm::vec4(playerHandSkin->spriteColor, image->Color().a));
    // A showing cut short must not show the label of the one before.
    _fill.Kill();
    _fill = Engine::TweenProperty<&Engine::Slider::Value, &Engine::Slider::SetValue>(
                *slider, playerHandSkin->CurrentProgression(), FillDuration)
                .From(0.0f, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
                .SetDelay(FillDelay)
                .SetEase(Engine::Ease::OutBack)
                .SetOwner(*this)
                .OnComplete([this] { ShowEquipped(_handSkin->CurrentProgression() >= 1.0f); });
}

void PlayerHandSkinCard::ShowEquipped(bool shown) const {
    if (equippedText) equippedText->GetGameObject().SetActive(shown);
}

} // namespace Fendra::Player
