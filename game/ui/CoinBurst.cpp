/*
 * Plays the coins' flight and keeps the purse text in step with it. OnEnable fixes the amounts and
 * starts the Burst routine, which schedules every movement on one tween sequence; its callbacks
 * call Arrive, and each arrival makes ShowPurse release another share of the earnings. OnDisable
 * ends the flight early and shows the full amount.
 */
#include "game/ui/CoinBurst.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/modules/wallet/Wallet.h"
#include "game/core/GameSounds.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

namespace Fendra::UI {
namespace {

Engine::Tween MoveTo(Engine::RectTransform& coin, glm::vec2 to, float duration, Engine::Ease ease) {
    return Engine::TweenProperty<&Engine::RectTransform::AnchoredPosition,
                                 &Engine::RectTransform::SetAnchoredPosition>(coin, to, duration)
        .SetEase(ease);
}

// The centre of `element` in the coordinates of a coin anchored at the bottom-left of `layer`.
glm::vec2 CentreOn(const Engine::RectTransform& element, const Engine::RectTransform& layer) {
    // Subtracting the layer's corner makes the point relative to it: a centre at (540, 1800) with
    // the corner at (40, 0) gives (500, 1800).
    return element.CanvasRect().Center() - layer.CanvasRect().min;
}

} // namespace

void CoinBurst::OnEnable() {
    _arrived = 0;
    _earned = wallet ? wallet->CurrentGameAmount() : 0;
    // Zero when an end point is missing, so ShowPurse does not hold back money that no coin will
    // bring.
    _flying = origin && target ? static_cast<int>(coins.size()) : 0;
    if (earnedText) earnedText->SetText("+" + std::to_string(_earned));
    ShowPurse();
    StartRoutine(Burst());
}

std::span<const std::string_view> CoinBurst::GraphMessages() const {
    static constexpr std::string_view Messages[] = {BurstMessage};
    return Messages;
}

// Clears the running flight and the pending start delay before starting over, so two bursts never
// overlap.
void CoinBurst::OnGraphMessage(std::string_view /*message*/) {
    OnDisable();
    StopAllRoutines();
    OnEnable();
}

void CoinBurst::ShowPurse() const {
    if (!wallet || !purseText) return;
    // Multiplies before dividing to keep the whole-number loss small. With 34 earned and 3 of 8
    // coins landed, 34 * 5 / 8 = 21 is held back; after the eighth it is exactly 0.
    const int held = _flying > 0 ? _earned * (_flying - _arrived) / _flying : 0;
    purseText->SetText(std::to_string(wallet->CurrentAmount() - held));
}

void CoinBurst::OnDisable() {
    // Killed first, so no arrival callback runs after the reset.
    _flight.Kill();
    // With nothing in flight, ShowPurse holds nothing back.
    _flying = 0;
    ShowPurse();
    for (Engine::RectTransform* coin : coins) {
        if (coin) coin->GetGameObject().SetActive(false);
    }
}

Engine::Routine CoinBurst::Burst() {
    co_await Engine::WaitForSecondsRealtime(startDelay);
    if (!origin || !target || coins.empty()) co_return;
    _flight = Engine::TweenManager::Current().CreateSequence(*this).SetUpdate(true);
    const float turn = glm::two_pi<float>() / static_cast<float>(coins.size());
    // The first coin leaves as the burst ends. By default coin i departs at 0.3 + 0.08 * i and
    // lands 0.4 later, so the eighth lands at 1.26 seconds; until its turn a coin waits on the
    // circle.
    float departure = burstDuration;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        Engine::RectTransform* coin = coins[i];
        const auto* layer = coin ? dynamic_cast<const Engine::RectTransform*>(coin->Parent()) : nullptr;
        if (!layer) continue;
        const glm::vec2 from = CentreOn(*origin, *layer);
        const float angle = turn * static_cast<float>(i);
        coin->SetAnchoredPosition(from);
        coin->GetGameObject().SetActive(true);
        _flight.Insert(0.0f, MoveTo(*coin, from + burstRadius * glm::vec2(std::cos(angle), std::sin(angle)),
                                    burstDuration, Engine::Ease::OutCubic));
        _flight.Insert(departure,
                       MoveTo(*coin, CentreOn(*target, *layer), flyDuration, Engine::Ease::InQuad));
        // Captures the coin pointer by value, as the loop variable is gone when the callback runs.
        _flight.InsertCallback(departure + flyDuration, [this, coin] { Arrive(*coin); });
        departure += stagger;
    }
}

void CoinBurst::Arrive(Engine::RectTransform& coin) {
    coin.GetGameObject().SetActive(false);
    ++_arrived;
    ShowPurse();
    Core::Sounds::Play(Core::Sounds::Coins);
}

} // namespace Fendra::UI
