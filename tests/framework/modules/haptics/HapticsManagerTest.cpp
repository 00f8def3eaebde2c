#include "framework/modules/haptics/HapticsManager.h"

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsDevice.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SaveStore.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueManager.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::HapticPreset;
using Vantor::Modules::HapticsSystem::HapticsManager;
using Vantor::Modules::SaveValueSystem::SaveValueBool;
using Vantor::Modules::SaveValueSystem::SaveValueManager;

class HapticsManagerTest : public Fendra::Testing::RuntimeFixture {
protected:
    HapticsManagerTest() {
        runtime.SetSaveStore(&store);
        runtime.SetHapticsDevice(&device);
        vibration.itemID = "Vibration";
    }

    // Sets both services up in the order given, as the framework manager does in hierarchy order.
    void SetUpServices(bool hapticsFirst) {
        LoadScene(hapticsFirst ? "Haptics First" : "Saved Values First",
                  [this, hapticsFirst](Engine::Scene& scene) {
                      Engine::GameObject& services = scene.CreateGameObject("Services");
                      auto& settings =
                          services.CreateChild("Saved Settings").AddComponent<SaveValueManager>();
                      settings.saveValues = {&vibration};
                      auto& haptics = services.CreateChild("Haptics").AddComponent<HapticsManager>();
                      haptics.vibrationSettings = &vibration;
                      if (hapticsFirst) haptics.Setup(nullptr);
                      settings.Setup(nullptr);
                      if (!hapticsFirst) haptics.Setup(nullptr);
                  });
    }

    Engine::MemorySaveStore store;
    Engine::RecordingHapticsDevice device;
    SaveValueBool vibration;
};

TEST_F(HapticsManagerTest, ANewPlayerFeelsHapticsAndTheSwitchTurnsThemOffAndOn) {
    SetUpServices(false);
    Engine::Haptics::Play(HapticPreset::Warning);
    vibration.Toggle();
    Engine::Haptics::Play(HapticPreset::LightImpact);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
    vibration.Toggle();
    Engine::Haptics::Play(HapticPreset::LightImpact);
    EXPECT_EQ(device.Played(), (std::vector{HapticPreset::Warning, HapticPreset::LightImpact}));
}

TEST_F(HapticsManagerTest, AStoredOffSwitchesHapticsOffWhicheverServiceIsSetUpFirst) {
    for (const bool hapticsFirst : {true, false}) {
        SCOPED_TRACE(hapticsFirst ? "haptics first" : "saved values first");
        Engine::SaveStore::SetBool("SaveItemKeyBoolVibration", false);
        SetUpServices(hapticsFirst);
        Engine::Haptics::Play(HapticPreset::Warning);
        EXPECT_FALSE(Engine::Haptics::IsEnabled());
        EXPECT_TRUE(device.Played().empty());
        Engine::Haptics::SetEnabled(true);
    }
}

TEST_F(HapticsManagerTest, ADisabledServiceNoLongerFollowsTheSetting) {
    SetUpServices(false);
    Engine::FindObjectOfType<HapticsManager>()->SetEnabled(false);
    vibration.SetValue(false);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
}

} // namespace
