/*
 * Keeps two countdowns in real time, one for the hit-stop and one for slow motion, and derives the
 * time scale from them. A request first goes through TakeOver, which claims the scale only at
 * normal pace, and then Apply writes the wanted value. Update runs the countdowns down and applies
 * again, until the scale is back to normal and the claim is given up.
 */
#include "game/fighting/FightTime.h"

#include "engine/time/Time.h"
#include "framework/core/VantorTimeManager.h"

#include <algorithm>

namespace Fendra::FightingSystem {
namespace {

using Vantor::Core::VantorTimeManager;

} // namespace

void FightTime::Awake() { _instance = this; }

bool FightTime::TakeOver() {
    if (_managing) return true;
    VantorTimeManager* time = VantorTimeManager::Instance();
    // A paused or otherwise slowed game keeps its pace.
    if (!time || time->TimeScale() != VantorTimeManager::MainTimeScale) return false;
    _managing = true;
    _written = VantorTimeManager::MainTimeScale;
    return true;
}

void FightTime::HitStop(float realSeconds) {
    if (!TakeOver()) return;
    _hitStopLeft = std::max(_hitStopLeft, realSeconds);
    Apply();
}

void FightTime::SlowMotion(float scale, float realSeconds) {
    if (!TakeOver()) return;
    // The newest scale applies even when the older, longer time is kept: 0.5 with 1 s left, then a
    // call with 0.3 for 0.2 s, runs at 0.3 for the whole 1 s.
    _slowMotionScale = scale;
    _slowMotionLeft = std::max(_slowMotionLeft, realSeconds);
    Apply();
}

float FightTime::WantedScale() const {
    // The hit-stop comes first, but both countdowns run together: under a 0.1 s hit-stop, a 1 s
    // slow motion begun with it shows for 0.9 s.
    if (_hitStopLeft > 0.0f) return HitStopScale;
    if (_slowMotionLeft > 0.0f) return _slowMotionScale;
    return VantorTimeManager::MainTimeScale;
}

void FightTime::Apply() {
    VantorTimeManager* time = VantorTimeManager::Instance();
    if (!_managing || !time) return;
    if (time->TimeScale() != _written) {
        // Someone else's scale, which stands: a pause, or the end of one.
        Drop();
        return;
    }
    const float wanted = WantedScale();
    if (wanted != _written) {
        time->SetTimeScale(wanted);
        _written = wanted;
    }
    // Giving up the claim makes the next effect check the current pace afresh in TakeOver.
    if (wanted == VantorTimeManager::MainTimeScale) _managing = false;
}

void FightTime::Drop() {
    _hitStopLeft = 0.0f;
    _slowMotionLeft = 0.0f;
    _managing = false;
}

void FightTime::Update() {
    if (!_managing) return;
    const float real = Engine::Time::UnscaledDeltaTime();
    _hitStopLeft = std::max(0.0f, _hitStopLeft - real);
    _slowMotionLeft = std::max(0.0f, _slowMotionLeft - real);
    Apply();
}

void FightTime::OnDisable() {
    // With both countdowns at zero the wanted scale is the normal one, so Apply restores it,
    // unless someone else has changed the scale, which then stands.
    _hitStopLeft = 0.0f;
    _slowMotionLeft = 0.0f;
    Apply();
}

} // namespace Fendra::FightingSystem
