#include "engine/backend/haptics/SdlHapticsDevice.h"

#include <gtest/gtest.h>

namespace {

// Test machines have no vibration motor; what matters is that opening needs no window and that the
// device it gives, real or silent, takes every preset.
TEST(SdlHapticsDeviceTest, OpensWithoutAWindowAndTakesEveryPreset) {
    for (int round = 0; round < 2; ++round) {
        const std::unique_ptr<Engine::IHapticsDevice> device = Engine::Backend::OpenSdlHapticsDevice();
        ASSERT_NE(device, nullptr);
        device->Play(Engine::HapticPreset::Warning);
        device->Play(Engine::HapticPreset::LightImpact);
    }
}

} // namespace
