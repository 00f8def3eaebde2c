/*
 * Keeps scaled and unscaled time side by side and answers the static time queries from the current
 * runtime's clock, looked up anew at each call.
 */
#include "platform/time/Time.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace Engine {

void FrameClock::Advance(double realDeltaTime) {
    // The step is limited before scaling: with a maximum of 0.25 and a scale of 0.5, a 2 s stall
    // adds 0.25 unscaled and 0.125 scaled, and a negative step adds 0.
    const double step = std::clamp(realDeltaTime, 0.0, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    unscaledTime += step;
    scaledTime += step * timeScale;
    ++frameCount;
}

namespace {
FrameClock& Clock() { return Runtime::Current().Clock(); }
} // namespace

float Time::Now() { return static_cast<float>(Clock().scaledTime); }
float Time::UnscaledNow() { return static_cast<float>(Clock().unscaledTime); }
double Time::NowPrecise() { return Clock().scaledTime; }
double Time::UnscaledNowPrecise() { return Clock().unscaledTime; }
float Time::DeltaTime() { return Clock().deltaTime; }
float Time::UnscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Clock().fixedDeltaTime; }
float Time::TimeScale() { return Clock().timeScale; }
void Time::SetTimeScale(float scale) { Clock().timeScale = std::max(scale, 0.0f); }
std::uint64_t Time::FrameCount() { return Clock().frameCount; }

} // namespace Engine
