#pragma once
// Shows one wallet's owned or per-game amount, refreshed on every add, remove and reset while enabled,
// and optionally punches an icon on each add or remove.
//
// It follows the modify records only: an amount loaded while it is enabled shows at its next enabling
// or modification.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/shared/BaseDisplay.h"

#include <string>

namespace Vantor::Modules::WalletSystem {

class WalletDisplay final : public Shared::BaseDisplay {
public:
    enum class WalletDisplayType { MainValue = 0, CurrentGameValue = 1 };

    WalletDisplayType type = WalletDisplayType::MainValue;
    Wallet* wallet = nullptr;
    Engine::Image* walletImage = nullptr;
    bool animateWhenUpdated = false;
    Engine::Transform* iconToAnimate = nullptr;

    std::string GetDisplayName() const override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWalletModified(const Wallet::WalletModifyData& data);

    Engine::Subscription _walletModified;
};

} // namespace Vantor::Modules::WalletSystem
