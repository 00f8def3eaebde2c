/*
 * Presets are sent through the static Haptics interface and checked in two places: the recording
 * device, which shows what was played, and the trace, which shows what was asked for. A request
 * that cannot play still leaves a trace line, with played set to false, and nothing goes to the
 * log. The device is not attached by the fixture, so each test chooses when to do it.
 */
#include "engine/haptics/Haptics.h"

#include "engine/haptics/RecordingHapticsDevice.h"
#include "engine/log/Debug.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Engine::HapticPreset;
using Engine::Haptics;

nlohmann::json HapticLine(const char* preset, bool played) {
    return {{"type", "haptic"}, {"preset", preset}, {"played", played}};
}

class HapticsTest : public Fendra::Testing::RuntimeFixture {
protected:
    Engine::RecordingHapticsDevice device;
    Engine::CaptureLogSink log;
    Fendra::Testing::TraceCapture trace;
};

TEST_F(HapticsTest, PresetsPlayOnTheDeviceInOrderAndEachIsTraced) {
    runtime.SetHapticsDevice(&device);
    EXPECT_TRUE(Haptics::IsEnabled());
    Haptics::Play(HapticPreset::Warning);
    Haptics::Play(HapticPreset::LightImpact);

    EXPECT_EQ(device.Played(), (std::vector{HapticPreset::Warning, HapticPreset::LightImpact}));
    EXPECT_EQ(trace.Lines("haptic"),
              (std::vector{HapticLine("Warning", true), HapticLine("LightImpact", true)}));
    EXPECT_TRUE(log.Lines().empty());
}

// Three requests meet three states: no device, a device with haptics switched off, and both in
// place. The trace lists them as false, false and true, while the device receives just the last.
TEST_F(HapticsTest, SwitchedOffOrWithoutADeviceNothingPlaysAndNothingIsLogged) {
    Haptics::Play(HapticPreset::Warning);

    runtime.SetHapticsDevice(&device);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPreset::LightImpact);
    EXPECT_TRUE(device.Played().empty());

    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::LightImpact);
    EXPECT_EQ(device.Played(), std::vector{HapticPreset::LightImpact});
    EXPECT_EQ(trace.Lines("haptic"),
              (std::vector{HapticLine("Warning", false), HapticLine("LightImpact", false),
                           HapticLine("LightImpact", true)}));
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
