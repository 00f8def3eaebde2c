/*
 * Owns the lookup from identifier to wallet and passes set-up, saving and resets on to the wallets
 * themselves. Setup rebuilds the lookup from the list, and AddCustomWallet extends both the lookup
 * and the list afterwards.
 */
#include "framework/modules/wallet/WalletsManager.h"

#include "framework/modules/wallet/Wallet.h"

namespace Vantor::Modules::WalletSystem {

void WalletsManager::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
    _walletsDic.clear();
    // Must come before the loop: here and in the save and reset methods, entries are dereferenced
    // unchecked.
    std::erase(wallets, nullptr);
    for (Wallet* wallet : wallets) {
        _walletsDic.try_emplace(wallet->walletID, wallet);
        wallet->Setup();
    }
    if (money) {
        // A money wallet that is also listed is read from the store again, and its existing lookup
        // entry stays.
        money->Setup();
        _walletsDic.try_emplace(money->walletID, money);
    }
}

void WalletsManager::Save() {
    for (Wallet* wallet : wallets) wallet->Save(false);
}

bool WalletsManager::TryGetWallet(const std::string& walletID, Wallet*& wallet) const {
    const auto found = _walletsDic.find(walletID);
    // The output is written either way, so a miss leaves it null.
    wallet = found != _walletsDic.end() ? found->second : nullptr;
    return wallet != nullptr;
}

void WalletsManager::AddCustomWallet(Wallet* wallet) {
    if (!wallet || !_walletsDic.try_emplace(wallet->walletID, wallet).second) return;
    wallets.push_back(wallet);
    wallet->Setup();
}

void WalletsManager::ResetAllWallets() {
    for (Wallet* wallet : wallets) wallet->ResetWallet();
}

void WalletsManager::ResetCurrentGameAmount() {
    for (Wallet* wallet : wallets) wallet->ResetCurrentGameAmount();
}

} // namespace Vantor::Modules::WalletSystem
