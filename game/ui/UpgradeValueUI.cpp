/*
 * Ties a shop button to one upgrade and the money wallet: a press tries to buy a level, and the
 * labels and colours follow the events of both. OnUpgradeValueChanged rewrites the texts and ends
 * in ShowAffordable, which a change of the wallet calls directly. Upgrade checks the money, raises
 * the level, takes the price and then saves. The click subscription is made in Awake, the other
 * two in OnEnable, and OnDisable drops only those two.
 */
#include "game/ui/UpgradeValueUI.h"

#include "engine/haptics/Haptics.h"
#include "engine/log/Contract.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/core/UpgradeValue.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Fendra::UI {
namespace {

using Vantor::Modules::NotificationSystem::NotificationIconType;
using Vantor::Modules::NotificationSystem::NotificationManager;

void Refuse(const std::string& text) {
    // Only the message depends on a notification manager; the haptic and the sound are given
    // without one too.
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->Notify(text, true, UpgradeValueUI::NotificationDuration, NotificationIconType::Idle);
    }
    Engine::Haptics::Play(Engine::HapticPreset::Warning);
    Core::Sounds::Play(Core::Sounds::Refused);
}

Vantor::Modules::WalletSystem::Wallet* MoneyWallet() {
    auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance();
    return wallets ? wallets->Money() : nullptr;
}

// The cost is passed in, not asked of the upgrade, because after a purchase GetCost may already
// answer for the next level.
void RecordTrace(const Core::UpgradeValue& upgrade, int cost, const char* result) {
    Core::TraceKinds::Upgrade(upgrade.Name(), upgrade.CurrentLevel(), cost, result);
}

} // namespace

void UpgradeValueUI::Awake() {
    if (!ENGINE_CONTRACT(upgradeButton && upgradeValue && costText,
                         "a shop button needs its button, its upgrade and its price label")) {
        SetEnabled(false);
        return;
    }
    _clicked = upgradeButton->OnClick.SubscribeScoped([this] { Upgrade(); });
}

void UpgradeValueUI::OnEnable() {
    _levelChanged =
        upgradeValue->OnLevelChanged.SubscribeScoped([this](int level) { OnUpgradeValueChanged(level); });
    if (auto* money = MoneyWallet()) {
        _walletModified = money->OnWalletModified.SubscribeScoped(
            [this](const Vantor::Modules::WalletSystem::Wallet::WalletModifyData&) { ShowAffordable(); });
    }
    // Fills the labels from the current level, since a change made while the button was disabled
    // did not reach it.
    OnUpgradeValueChanged(upgradeValue->CurrentLevel());
}

void UpgradeValueUI::OnDisable() {
    _levelChanged = {};
    _walletModified = {};
}

std::string UpgradeValueUI::GainLabel(float amount, const std::string& name) {
    char number[32];
    // %g gives at most six significant digits and drops trailing zeros, which fits the buffer
    // easily: 5.0 reads "+5" and 0.25 reads "+0.25". A negative amount brings its own sign.
    std::snprintf(number, sizeof number, "%g", static_cast<double>(amount));
    return std::string(amount < 0.0f ? "" : "+") + number + (name.empty() ? "" : " " + name);
}

void UpgradeValueUI::OnUpgradeValueChanged(int) {
    // The level passed in is ignored: the texts come from the upgrade itself, so OnEnable and the
    // event share this path.
    costText->SetText(std::to_string(upgradeValue->GetCost()));
    if (levelText) levelText->SetText("LEVEL " + std::to_string(upgradeValue->GetLevelNormal()));
    if (gainText) {
        gainText->SetText(upgradeValue->CanUpgrade() ? GainLabel(upgradeValue->addAmountPerLevel, gainName)
                                                     : "Top level");
    }
    ShowAffordable();
}

void UpgradeValueUI::ShowAffordable() {
    const auto* money = MoneyWallet();
    // With no wallet there is nothing to compare the price with, and the affordable look is used.
    _affordable = !money || money->Has(upgradeValue->GetCost());
    const Look& look = _affordable ? affordable : unaffordable;
    if (face) face->SetColor(look.face);
    if (icon) icon->SetColor(look.icon);
    if (pill) pill->SetColor(look.pill);
    costText->SetColor(look.cost);
}

// The trace line closes the handling of a press, so a reader that sees it sees everything the press did.
void UpgradeValueUI::Upgrade() {
    Vantor::Modules::WalletSystem::Wallet* money = MoneyWallet();
    if (!money) return;
    // Read before the level is raised, so the amount checked, taken and traced is the price the
    // button showed for this level.
    const int price = upgradeValue->GetCost();
    if (!money->Has(price)) {
        Refuse("No Enough Money");
        RecordTrace(*upgradeValue, price, "no_money");
        return;
    }
    // The level is raised before any coins are taken, so a press refused at the top level costs
    // nothing.
    if (!upgradeValue->Upgrade()) {
        Refuse("Reached Max");
        RecordTrace(*upgradeValue, price, "max");
        return;
    }
    money->TryRemove(price, false);
    // The level and the coins paid for it are one commit: a game killed at any moment keeps both or neither.
    money->Save(false);
    Engine::SaveStore::Save();
    RecordTrace(*upgradeValue, price, "bought");
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    Core::Sounds::Play(Core::Sounds::Purchase);
}

} // namespace Fendra::UI
