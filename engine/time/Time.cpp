/*
 * Steps the frame clock by capped real time, keeping the unscaled step and the earlier scaled
 * total so that scaling can be redone within a frame.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void FrameClock::Advance(double realDeltaTime) {
    // NaN and negative frame times count as no time at all.
    const double step =
        realDeltaTime > 0.0 ? std::min(realDeltaTime, static_cast<double>(maximumDeltaTime)) : 0.0;
    _realStep = step;
    _scaledTimeBeforeStep = scaledTime;
    unscaledDeltaTime = static_cast<float>(step);
    // The cap counts here too: a 2 s stall adds only 1/3 s at the default maximum.
    unscaledTime += step;
    ApplyTimeScale();
    ++frameCount;
}

void FrameClock::ApplyTimeScale() {
    deltaTime = static_cast<float>(_realStep * timeScale);
    // Set from the saved total, not added: from 10 s, a 0.02 s step gives 10.02, and a second call
    // at scale 0 returns to 10.
    scaledTime = _scaledTimeBeforeStep + _realStep * timeScale;
}

float Time::Now() { return static_cast<float>(Clock().scaledTime); }
float Time::UnscaledNow() { return static_cast<float>(Clock().unscaledTime); }
double Time::NowPrecise() { return Clock().scaledTime; }
double Time::UnscaledNowPrecise() { return Clock().unscaledTime; }
float Time::DeltaTime() { return Clock().deltaTime; }
float Time::UnscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Clock().fixedDeltaTime; }
float Time::TimeScale() { return Clock().timeScale; }
bool Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) return false;
    // Delta and scaled time keep the old scale until ApplyTimeScale next runs.
    Clock().timeScale = std::max(scale, 0.0f);
    return true;
}
std::uint64_t Time::FrameCount() { return Clock().frameCount; }

} // namespace Engine
