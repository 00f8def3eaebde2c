/*
 * Keeps two amounts, the wallet's balance and the amount for the current game, and moves both on
 * every Add and successful TryRemove. All writes pass through the two setters, which apply max and
 * raise the changed events; the methods above them raise the modified events, mark the balance for
 * saving and trace. Only the balance is stored, while Setup puts the game amount at 0.
 */
#include "framework/modules/wallet/Wallet.h"

#include "engine/assets/Resources.h"
#include "engine/save/SaveStore.h"
#include "framework/core/TraceKinds.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/shared/SaturateToInt.h"
#include "framework/shared/StoredInRange.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vantor::Modules::WalletSystem {
namespace {

using Shared::ModifyOperation;

// Taking 64 bits lets callers add or subtract two ints without overflow. A negative result becomes
// 0, so 3 minus 5 gives 0.
int NotBelowZero(std::int64_t amount) { return Shared::SaturateToInt(std::max<std::int64_t>(amount, 0)); }

} // namespace

void Wallet::Setup() {
    Engine::SaveStore::ClaimKey(Source(), WalletStoreKeyShape());
    SetCurrentAmount(Shared::LoadIntInRange(GetWalletStoreKey(), startAmount, 0,
                                            hasMax ? max : std::numeric_limits<int>::max()));
    SetCurrentGameAmount(0);
    _hasChanged = false;
}

void Wallet::Save(bool force) {
    if (!force && !_hasChanged) return;
    Engine::SaveStore::SetInt(GetWalletStoreKey(), _currentAmount);
    _hasChanged = false;
}

// The events and the trace carry the amount asked for, not what fitted: with a max of 100 and 95
// held, adding 10 returns 100 and still reports 10.
int Wallet::Add(int amount) {
    SetCurrentAmount(NotBelowZero(std::int64_t{_currentAmount} + amount));
    OnWalletModified.Invoke({_currentAmount, amount, ModifyOperation::Add});
    _hasChanged = true;
    SetCurrentGameAmount(NotBelowZero(std::int64_t{_currentGameAmount} + amount));
    OnCurrentGameAmountModified.Invoke({_currentGameAmount, amount, ModifyOperation::Add});
    RecordTrace(ModifyOperation::Add, amount);
    if (collectSound) collectSound->Play();
    return _currentAmount;
}

// Without force, a balance smaller than amount is refused before anything changes or any event is
// raised. With force, removing 50 from 30 leaves 0 and reports 50.
bool Wallet::TryRemove(int amount, bool force) {
    if (_currentAmount < amount && !force) return false;
    SetCurrentAmount(NotBelowZero(std::int64_t{_currentAmount} - amount));
    OnWalletModified.Invoke({_currentAmount, amount, ModifyOperation::Remove});
    _hasChanged = true;
    // The game amount has its own floor: spending 20 after gaining 5 in this game leaves 0, not
    // -15.
    SetCurrentGameAmount(NotBelowZero(std::int64_t{_currentGameAmount} - amount));
    OnCurrentGameAmountModified.Invoke({_currentGameAmount, amount, ModifyOperation::Remove});
    RecordTrace(ModifyOperation::Remove, amount);
    return true;
}

// _hasChanged stays as it is because the game amount is not saved.
void Wallet::ResetCurrentGameAmount() {
    ZeroCurrentGameAmount();
    RecordTrace(ModifyOperation::Reset, 0);
}

void Wallet::ResetWallet() {
    SetCurrentAmount(startAmount);
    // Listeners called here still see the old game amount, which is zeroed afterwards.
    OnWalletModified.Invoke({_currentAmount, 0, ModifyOperation::Reset});
    _hasChanged = true;
    ZeroCurrentGameAmount();
    RecordTrace(ModifyOperation::Reset, 0);
}

// Tracing is left to the callers, so ResetWallet records a single line after both amounts are
// reset.
void Wallet::ZeroCurrentGameAmount() {
    SetCurrentGameAmount(0);
    OnCurrentGameAmountModified.Invoke({_currentGameAmount, 0, ModifyOperation::Reset});
}

void Wallet::SetCurrentAmount(int value) {
    if (value == _currentAmount) return;
    // Lowered to max first, then raised to 0, so a negative max holds the wallet at 0.
    if (hasMax) value = std::max(std::min(value, max), 0);
    _currentAmount = value;
    OnCurrentAmountChanged.Invoke(value);
}

void Wallet::SetCurrentGameAmount(int value) {
    if (value == _currentGameAmount) return;
    if (hasMax) value = std::max(std::min(value, max), 0);
    _currentGameAmount = value;
    OnCurrentGameAmountChanged.Invoke(value);
}

void Wallet::RecordTrace(ModifyOperation operation, int amount) const {
    Core::TraceKinds::Wallet(walletID, Shared::ModifyOperationName(operation), amount, _currentAmount,
                             _currentGameAmount);
}

void Wallet::Read(const Engine::AssetReader& reader) {
    walletID = reader.String("walletID", walletID);
    walletName = reader.String("walletName", walletName);
    walletDescription = reader.String("walletDescription", walletDescription);
    walletSprite = Engine::ReadSprite(reader, "walletSprite", walletSprite);
    if (const std::string soundName = reader.String("collectSound", ""); !soundName.empty()) {
        collectSound = Engine::Resources::Load<SoundSystem::SoundData>(soundName);
        if (!collectSound) reader.Fail("collectSound", "no sound named '" + soundName + "' could be loaded");
    }
    // hasMax and max have to be read before startAmount, whose upper bound they set.
    hasMax = reader.Bool("hasMax", hasMax);
    constexpr int Most = std::numeric_limits<int>::max();
    max = reader.IntInRange("max", max, 0, Most);
    // A wallet holds 0 to max, so a start outside that would be clamped the moment it is set.
    startAmount = reader.IntInRange("startAmount", startAmount, 0, hasMax ? max : Most);
}

} // namespace Vantor::Modules::WalletSystem
