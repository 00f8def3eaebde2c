#include "game/ui/UpgradeValueUI.h"

#include "engine/haptics/Haptics.h"
#include "engine/log/Contract.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/modules/notification/NotificationManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/core/UpgradeValue.h"

#include <string>

namespace Fendra::UI {
namespace {

using Vantor::Modules::NotificationSystem::NotificationIconType;
using Vantor::Modules::NotificationSystem::NotificationManager;

void Refuse(const std::string& text) {
    if (NotificationManager* notifications = NotificationManager::Instance()) {
        notifications->Notify(text, true, UpgradeValueUI::NotificationDuration, NotificationIconType::Idle);
    }
    Engine::Haptics::Play(Engine::HapticPreset::Warning);
    Core::Sounds::Play(Core::Sounds::Refused);
}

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
    OnUpgradeValueChanged(upgradeValue->CurrentLevel());
}

void UpgradeValueUI::OnDisable() { _levelChanged = {}; }

void UpgradeValueUI::OnUpgradeValueChanged(int) {
    costText->SetText(std::to_string(upgradeValue->GetCost()) + "$");
    if (levelText) levelText->SetText("LEVEL " + std::to_string(upgradeValue->GetLevelNormal()));
}

// The trace line closes the handling of a press, so a reader that sees it sees everything the press did.
void UpgradeValueUI::Upgrade() {
    auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance();
    Vantor::Modules::WalletSystem::Wallet* money = wallets ? wallets->Money() : nullptr;
    if (!money) return;
    const int price = upgradeValue->GetCost();
    if (!money->Has(price)) {
        Refuse("No Enough Money");
        RecordTrace(*upgradeValue, price, "no_money");
        return;
    }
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
