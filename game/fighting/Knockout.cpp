/*
 * Both entry points feed Start, which stores the callback and resets the clock; Update then
 * advances the clock, plays the landing for a knockout and calls the result. The stored callback
 * doubles as the playing flag.
 */
#include "game/fighting/Knockout.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/time/Time.h"
#include "game/core/GameSounds.h"
#include "game/core/TraceKinds.h"
#include "game/fighting/FightTime.h"

#include <utility>

namespace Fendra::FightingSystem {

void Knockout::PlayKnockout(std::function<void()> result) {
    if (IsPlaying()) return;
    Start("Enemy", std::move(result), resultSeconds, true);
    if (FightTime* time = FightTime::Instance()) time->SlowMotion(slowMotionScale, slowMotionSeconds);
}

void Knockout::PlayLoss(std::function<void()> result) {
    if (IsPlaying()) return;
    Start("Player", std::move(result), lossSeconds, false);
}

void Knockout::Start(std::string_view fighter, std::function<void()> result, float resultAfter, bool lands) {
    if (!result) return;
    Core::TraceKinds::Knockout(fighter, "blow");
    _result = std::move(result);
    _seconds = 0.0f;
    _resultAfter = resultAfter;
    _landPending = lands;
}

void Knockout::Update() {
    if (!IsPlaying()) return;
    _seconds += Engine::Time::DeltaTime();
    // Checked before the result, so one long frame that passes both times still plays the landing
    // first.
    if (_landPending && _seconds >= landSeconds) {
        _landPending = false;
        Core::TraceKinds::Knockout("Enemy", "landed");
        Core::Sounds::Play(Core::Sounds::EnemyFall);
        if (landFeedbacks) landFeedbacks->Play();
    }
    if (_seconds < _resultAfter) return;
    // Emptied before the call, so IsPlaying is already false inside the callback and the result
    // runs once.
    std::exchange(_result, nullptr)();
}

} // namespace Fendra::FightingSystem
