#pragma once
// A currency: the amount the player owns, kept in the save store under "CurrentWalletValue" + walletID,
// and the amount earned or spent since the current game started, which is never stored.
//
//     {"type": "Wallet", "walletID": "Money", "walletName": "Coins", "walletSprite": "CoinIcon",
//      "collectSound": "Click", "startAmount": 50, "hasMax": false, "max": 10}
//
// Amounts never go below 0 and, with hasMax, never above max. Neither Add nor TryRemove writes to the
// store: the owning WalletsManager saves changed wallets when the framework saves every service.

#include "engine/assets/DataAsset.h"
#include "engine/events/Event.h"
#include "engine/save/SavedKeyClaims.h"
#include "engine/ui/Sprite.h"
#include "framework/VantorFwd.h"
#include "framework/core/ModifyOperation.h"

#include <string>
#include <string_view>

namespace Vantor::Modules::WalletSystem {

class Wallet final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "Wallet";

    struct WalletModifyData {
        // The persistent amount in OnWalletModified, the per-game amount in OnCurrentGameAmountModified.
        int CurrentAmount = 0;
        // 0 for a reset.
        int ModifiedAmount = 0;
        Shared::ModifyOperation Operation = Shared::ModifyOperation::Add;
    };

    std::string walletID = "WalletID";
    std::string walletName = "Wallet Name";
    std::string walletDescription = "Wallet Description";
    Engine::Sprite walletSprite;
    const SoundSystem::SoundData* collectSound = nullptr;
    int startAmount = 10;
    bool hasMax = false;
    int max = 10;

    Engine::Event<int> OnCurrentAmountChanged;
    Engine::Event<int> OnCurrentGameAmountChanged;
    Engine::Event<WalletModifyData> OnWalletModified;
    Engine::Event<WalletModifyData> OnCurrentGameAmountModified;

    const std::string& WalletID() const { return walletID; }
    const std::string& WalletName() const { return walletName; }
    const std::string& WalletDescription() const { return walletDescription; }
    const Engine::Sprite& WalletSprite() const { return walletSprite; }
    const SoundSystem::SoundData* CollectSound() const { return collectSound; }
    int CurrentAmount() const { return _currentAmount; }
    int CurrentGameAmount() const { return _currentGameAmount; }

    // Loads the owned amount (startAmount for a new player) and zeroes the per-game amount.
    void Setup();
    // Writes the owned amount when it changed since the last load or save, or always with `force`.
    void Save(bool force);

    bool Has(int amount) const { return _currentAmount >= amount; }
    // A negative amount is taken away but still reported as an Add. Returns the owned amount.
    int Add(int amount);
    // Refuses, changing nothing, when less than `amount` is owned, unless forced.
    bool TryRemove(int amount, bool force);
    void ResetCurrentGameAmount();
    // Back to startAmount, and the per-game amount to 0.
    void ResetWallet();

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    Engine::SavedKeyShape WalletStoreKeyShape() const { return {"CurrentWalletValue", walletID, ""}; }
    std::string GetWalletStoreKey() const { return WalletStoreKeyShape().Key(); }
    // Both writers tell their listeners only of a real change. The comparison comes before the cap, so
    // a capped wallet asked to go past its cap reports the capped amount again.
    void SetCurrentAmount(int value);
    void SetCurrentGameAmount(int value);
    void ZeroCurrentGameAmount();
    void RecordTrace(Shared::ModifyOperation operation, int amount) const;

    bool _hasChanged = false;
    int _currentAmount = 0;
    int _currentGameAmount = 0;
};

} // namespace Vantor::Modules::WalletSystem
