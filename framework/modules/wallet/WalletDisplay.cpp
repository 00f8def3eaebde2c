/*
 * Picks, on enabling, the wallet event that matches `type`, holds that one subscription until
 * disabling, and passes the amount in each record to the base's UpdateText.
 */
#include "framework/modules/wallet/WalletDisplay.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <glm/vec3.hpp>

namespace Vantor::Modules::WalletSystem {

std::string WalletDisplay::GetDisplayName() const {
    return "Wallet Display => " + (wallet ? wallet->WalletName() : std::string("None"));
}

void WalletDisplay::Start() {
    if (walletImage && wallet) walletImage->SetSprite(wallet->WalletSprite());
}

void WalletDisplay::OnEnable() {
    if (!wallet) return;
    const auto onModified = [this](const Wallet::WalletModifyData& data) { OnWalletModified(data); };
    if (type == WalletDisplayType::MainValue) {
        _walletModified = wallet->OnWalletModified.SubscribeScoped(onModified);
        // Amounts may have changed while the display was disabled and unsubscribed, so the label
        // is written here without waiting for the next modification.
        UpdateText(std::to_string(wallet->CurrentAmount()));
    } else {
        _walletModified = wallet->OnCurrentGameAmountModified.SubscribeScoped(onModified);
        UpdateText(std::to_string(wallet->CurrentGameAmount()));
    }
}

void WalletDisplay::OnDisable() { _walletModified.Release(); }

void WalletDisplay::OnWalletModified(const Wallet::WalletModifyData& data) {
    UpdateText(std::to_string(data.CurrentAmount));
    if (!animateWhenUpdated || data.Operation == Shared::ModifyOperation::Reset || !iconToAnimate) return;
    // Kills every tween on the icon's object, not only an earlier punch. The scale then goes back
    // to 1, so quick pickups cannot build on a half-finished punch; the icon's resting scale must
    // therefore be 1.
    Engine::TweenManager::Current().KillTweensOf(iconToAnimate->GetGameObject());
    iconToAnimate->SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(*iconToAnimate, glm::vec3(0.1f), 0.2f, 10, 1.0f);
}

} // namespace Vantor::Modules::WalletSystem
