#pragma once
// The coins of a won level flying to the player's purse. Each time the win page opens (the component
// is enabled), after startDelay, the coins appear at `origin`, burst out to points on a circle round
// it and fly one after another to `target`; each hides as it arrives, with the "Coins" sound. Like
// the page's own animations it runs on real time.
//
// The level's coins are counted as the page opens: `earnedText` shows them ("+34") and keeps that
// figure while upgrades are bought, and `purseText` holds them back and counts them in as each coin
// lands, so the purse reaches the wallet's amount with the last one. The purse's own display, enabled
// before this component, shows the wallet's amount again on any purchase; the next coin corrects it.
//
// The coins sit on a layer of their own, anchored at its bottom-left corner, and are built hidden;
// `origin` and `target` may be anywhere on the same canvas (they are read where they stand when the
// burst starts, once the page's pops are over).

#include "animgraph/nodes/IGraphMessageReceiver.h"
#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Sequence.h"
#include "framework/VantorFwd.h"

#include <span>
#include <string_view>
#include <vector>

namespace Fendra::UI {

class CoinBurst final : public Engine::Component, public Kinetra::Nodes::IGraphMessageReceiver {
public:
    std::vector<Engine::RectTransform*> coins;
    Vantor::Modules::WalletSystem::Wallet* wallet = nullptr;
    Engine::Text* earnedText = nullptr;
    Engine::Text* purseText = nullptr;
    Engine::RectTransform* origin = nullptr;
    Engine::RectTransform* target = nullptr;
    float startDelay = 0.75f;
    float burstRadius = 240.0f;
    float burstDuration = 0.3f;
    float flyDuration = 0.4f;
    // Between two coins' departures to the target.
    float stagger = 0.08f;

    int CoinsArrived() const { return _arrived; }
    int Earned() const { return _earned; }

    // "Burst": a graph starts the burst again, from the start.
    static constexpr std::string_view BurstMessage = "Burst";
    std::span<const std::string_view> GraphMessages() const override;
    void OnGraphMessage(std::string_view message) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Burst();
    void Arrive(Engine::RectTransform& coin);
    void ShowPurse() const;

    Engine::Sequence _flight;
    int _arrived = 0;
    int _earned = 0;
    int _flying = 0;
};

} // namespace Fendra::UI
