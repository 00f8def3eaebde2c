/*
 * Follows the game's state from poll to poll and turns each finished fight into a log line, a
 * trace line and a share of the totals. Observe opens a fight when the in-game state begins and
 * closes it on a win or a loss; Report then reads the player's health, money and upgrades from the
 * live scene. Summary combines the running totals with a fresh reading of the same values.
 */
#include "app/bot/LevelReport.h"

#include "app/TraceKinds.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "framework/gameloop/GameManager.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/core/UpgradeValue.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerController.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Fendra::App::Bot {
namespace {

using Vantor::Modules::GameLoop::GameManager;

struct Standing {
    int health = 0;
    int money = 0;
    int healthUpgrade = 0;
    int powerUpgrade = 0;
    int staminaUpgrade = 0;
    int rewardUpgrade = 0;
};

// A missing upgrade counts as level 0.
int LevelOf(const Core::UpgradeValue* upgrade) { return upgrade ? upgrade->CurrentLevel() : 0; }

// Read from the live objects at the moment of the call. What the scene lacks, be it a wallet, a
// player or the player's health, leaves its figure at 0.
Standing CurrentStanding() {
    Standing standing;
    if (auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance();
        wallets && wallets->Money())
        standing.money = wallets->Money()->CurrentAmount();
    if (const auto* player = Engine::FindObjectOfType<Player::PlayerController>()) {
        // Rounds to the nearest whole number: 37.6 becomes 38, while 0.4 becomes 0.
        if (player->health) standing.health = static_cast<int>(player->health->CurrentHealth() + 0.5f);
        standing.healthUpgrade = LevelOf(player->HealthUpgradeValue());
        standing.powerUpgrade = LevelOf(player->powerUpgradeValue);
        standing.staminaUpgrade = LevelOf(player->staminaUpgradeValue);
        standing.rewardUpgrade = LevelOf(player->RewardUpgradeValue());
    }
    return standing;
}

std::string UpgradesText(const Standing& standing) {
    return "upgrades health " + std::to_string(standing.healthUpgrade) + " power " +
           std::to_string(standing.powerUpgrade) + " stamina " + std::to_string(standing.staminaUpgrade) +
           " reward " + std::to_string(standing.rewardUpgrade);
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

} // namespace

// Bytes allocated from the heap's arenas plus those in blocks mapped on their own, which glibc
// counts apart. With another C library the figure is 0.
std::int64_t LevelReport::HeapInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

// Returns true only on the call that sees a fight end, so a caller can check its level limit just
// then.
bool LevelReport::Observe(double time) {
    GameManager* game = GameManager::Instance();
    const auto* state = game ? game->GetCurrentGameState() : nullptr;
    // Acts on changes only: a win page that stays up for many frames is counted once.
    if (state == _lastState) return false;
    _lastState = state;
    if (!game) return false;
    // A fresh scene: a fight left unfinished (restarted from the pause page) does not count.
    if (state == &game->PreGameState()) _fight.reset();
    if (state == &game->InGameState()) {
        // Also the way back from a pause, which goes on with the fight under way.
        if (_fight) return false;
        const auto* levels = Vantor::Modules::LevelsSystem::LevelsManager::Instance();
        // The heap is measured here, as the fight begins, and reported when it ends. Without a
        // levels manager both level numbers are 0.
        _fight = Fight{levels ? levels->CurrentContinuesLevelIndex() : 0,
                       levels ? levels->CurrentLevelIndex() : 0, time, HeapInUse()};
        return false;
    }
    const bool won = state == &game->WinGameState();
    // A pause ends up here too and leaves the fight open. A win or loss with no fight under way is
    // not counted.
    if (!_fight || (!won && state != &game->LoseGameState())) return false;
    // Report takes the fight by reference, so it has to run before the reset.
    Report(*_fight, won, time);
    _fight.reset();
    return true;
}

void LevelReport::Report(const Fight& fight, bool won, double time) {
    (won ? _won : _lost) += 1;
    // The plain difference between two Observe times, with nothing taken off for a pause: a fight
    // begun at 12.0 and ended at 45.5 gives 33.5 s.
    const double seconds = time - fight.startedAt;
    _fightingSeconds += seconds;
    const Standing standing = CurrentStanding();
    Engine::Debug::Log("Bot: level " + std::to_string(fight.level) + " stage " + std::to_string(fight.stage) +
                       (won ? " won" : " lost") + " in " + Seconds(seconds) + " s, health " +
                       std::to_string(standing.health) + ", money " + std::to_string(standing.money) + ", " +
                       UpgradesText(standing) + ", heap " + std::to_string(fight.heapAtStart));
    TraceKinds::BotLevel(fight.level, fight.stage, won, seconds, standing.health, standing.money,
                         standing.healthUpgrade, standing.powerUpgrade, standing.staminaUpgrade,
                         standing.rewardUpgrade, fight.heapAtStart);
}

std::string LevelReport::Summary() const {
    const Standing standing = CurrentStanding();
    const auto* levels = Vantor::Modules::LevelsSystem::LevelsManager::Instance();
    return "Bot: " + std::to_string(LevelsPlayed()) + (LevelsPlayed() == 1 ? " level" : " levels") +
           " played, " + std::to_string(_won) + " won, " + std::to_string(_lost) + " lost, " +
           Seconds(_fightingSeconds) + " s of fighting, now at level " +
           std::to_string(levels ? levels->CurrentContinuesLevelIndex() : 0) + ", money " +
           std::to_string(standing.money) + ", " + UpgradesText(standing) + ", heap " +
           std::to_string(HeapInUse()) + " bytes";
}

} // namespace Fendra::App::Bot
