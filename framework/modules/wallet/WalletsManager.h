#pragma once
// The wallet service: sets every wallet up at framework set-up, finds wallets by identifier, and resets
// and saves them.
//
// Placing it: a component beneath the framework manager, with `wallets` listing every wallet to keep
// and `money` the game's coins. Only listed wallets are saved and reset, so `money` belongs in
// `wallets` too; it is loaded either way.
//
//     auto& wallets = services.CreateChild("Wallets").AddComponent<WalletsManager>();
//     wallets.money = Engine::Resources::Load<Wallet>("Money");
//     wallets.wallets = {wallets.money, Engine::Resources::Load<Wallet>("Diamond")};

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"

#include <map>
#include <string>
#include <vector>

namespace Vantor::Modules::WalletSystem {

class WalletsManager final : public Engine::Component, public Core::ISetup, public Core::ISave {
public:
    static WalletsManager* Instance() { return _instance.Get(); }

    Wallet* money = nullptr;
    std::vector<Wallet*> wallets;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    // Of two wallets sharing an identifier, the first listed is the one found by it. Empty entries, as
    // left by an asset that failed to load, are dropped from `wallets`.
    void Setup(Core::VantorManager* vantor) override;
    // Wallets load in Setup.
    void LoadSave() override {}
    void Save() override;

    Wallet* Money() const { return money; }
    bool TryGetWallet(const std::string& walletID, Wallet*& wallet) const;
    std::vector<Wallet*>& GetAllWallets() { return wallets; }
    // A wallet whose identifier is already known is left out.
    void AddCustomWallet(Wallet* wallet);
    void ResetAllWallets();
    void ResetCurrentGameAmount();

private:
    inline static Engine::WeakRef<WalletsManager> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    std::map<std::string, Wallet*, std::less<>> _walletsDic;
};

} // namespace Vantor::Modules::WalletSystem
