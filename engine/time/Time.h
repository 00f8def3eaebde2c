#pragma once
// The frame clock. The runtime advances it once a frame; game code reads it through Time.

#include <cstdint>

namespace Engine {

struct FrameClock {
    double scaledTime = 0.0;   // game time since start; stops while the time scale is 0
    double unscaledTime = 0.0; // real time since start
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // A long stall (a breakpoint, a slow load) advances the game by at most this much.
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;

    // Times add up in double precision, so a fixed step lands exactly on round times in a long run.
    void Advance(double realDeltaTime);
    // Scales this frame's step again by the time scale now set. The runtime calls it after input, so
    // that a pause asked for by the frame's own input (a button, the focus lost) already stops the
    // rest of that frame.
    void ApplyTimeScale();

private:
    double _realStep = 0.0;
    double _scaledTimeBeforeStep = 0.0;
};

// Reads the clock of the running runtime. Never reset by scene loads.
class Time {
public:
    static float Now();
    static float UnscaledNow();
    static double NowPrecise();
    static double UnscaledNowPrecise();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    // Negative scales are treated as 0. NaN and infinite scales are refused (false) and change nothing:
    // one would stop scaled time for good.
    static bool SetTimeScale(float scale);
    static std::uint64_t FrameCount();

private:
    // The running runtime's; the runtime, above this folder, defines it.
    static FrameClock& Clock();
};

} // namespace Engine
