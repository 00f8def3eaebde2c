/*
 * Runs the reward card from its enabling to the unlock moment. OnEnable looks up the next skin and
 * Activate adds the progress, fills in the views and starts the bar's tween, whose completion
 * decides through ShowUnlock whether the glove is presented. Each enabling counts as a showing, so
 * switching the card off and on advances the skin again.
 */
#include "game/player/PlayerHandSkinCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHandSkin.h"
#include "game/player/PlayerSkin.h"

#include <algorithm>
#include <cmath>

namespace Fendra::Player {

void PlayerHandSkinCard::Awake() {
    if (!ENGINE_CONTRACT(slider && image, "the skin card needs its bar and its picture")) SetEnabled(false);
}

std::string PlayerHandSkinCard::ProgressFraction(float progression) {
    // With 0.25 per showing, 4 are needed. A progress of 0.75 gives 3, hence "3 / 4"; 1.25 gives
    // 5, which the clamp brings back to "4 / 4". Rounding absorbs small float errors in the saved
    // sum.
    const int needed = static_cast<int>(std::lround(1.0f / ProgressionPerShowing));
    const long shown = std::lround(progression / ProgressionPerShowing);
    return std::to_string(std::clamp<long>(shown, 0, needed)) + " / " + std::to_string(needed);
}

void PlayerHandSkinCard::OnEnable() {
    ShowUnlock(false);
    const PlayerSkin* playerSkin = Engine::FindObjectOfType<PlayerSkin>();
    if (PlayerHandSkin* next = playerSkin ? playerSkin->NextHandSkin() : nullptr) {
        Activate(next);
    } else {
        GetGameObject().SetActive(false);
    }
}

void PlayerHandSkinCard::Activate(PlayerHandSkin* playerHandSkin) {
    // Added before anything is shown, because the fraction and the bar's target below read the new
    // progress.
    playerHandSkin->AddProgression(ProgressionPerShowing);
    _handSkin = playerHandSkin;
    image->SetSprite(playerHandSkin->Sprite());
    image->SetColor(glm::vec4(playerHandSkin->spriteColor, image->Color().a));
    if (unlockImage) {
        unlockImage->SetSprite(playerHandSkin->Sprite());
        unlockImage->SetColor(glm::vec4(playerHandSkin->spriteColor, unlockImage->Color().a));
    }
    if (nameText) nameText->SetText(playerHandSkin->Skin().name);
    if (progressText) progressText->SetText(ProgressFraction(playerHandSkin->CurrentProgression()));
    // A showing cut short must not show the unlock of the one before.
    _fill.Kill();
    // Applying the 0 at once empties the bar during the delay too, instead of leaving its old
    // value there. The unlock check therefore comes 0.5 seconds after the start, on the game's
    // time scale.
    _fill = Engine::TweenProperty<&Engine::Slider::Value, &Engine::Slider::SetValue>(
                *slider, playerHandSkin->CurrentProgression(), FillDuration)
                .From(0.0f, Engine::FromValue::Absolute, Engine::ApplyFrom::Now)
                .SetDelay(FillDelay)
                .SetEase(Engine::Ease::OutBack)
                .SetOwner(*this)
                .OnComplete([this] { ShowUnlock(_handSkin->CurrentProgression() >= 1.0f); });
}

void PlayerHandSkinCard::ShowUnlock(bool shown) const {
    // Without an unlock view the details stay visible as well, so the card is never left blank.
    if (!unlockView) return;
    unlockView->SetActive(shown);
    if (details) details->SetActive(!shown);
    if (!shown) return;
    Engine::Transform& view = unlockView->GetTransform();
    // Back to full size first, so that a punch cut short earlier does not become the size the new
    // one starts from.
    view.SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(view, glm::vec3(0.25f), 0.4f, 6, 1.0f);
}

} // namespace Fendra::Player
