// The game's haptics in a headless run, whose stand-in device plays whatever it is given: the saved
// "Vibration" setting alone decides whether a preset plays.

#include "app/HeadlessRunner.h"
#include "engine/haptics/Haptics.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs a few frames with the stored setting (none for a new player), plays a light impact and returns
// what the trace says of it.
std::vector<bool> PlayedWithStoredVibration(std::optional<bool> vibration) {
    const Fendra::Testing::TempFolder folder;
    if (vibration) {
        auto store = Engine::SqliteSaveStore::Open(folder / "save.db");
        store->SetBool("SaveItemKeyBoolVibration", *vibration);
        store->Save();
    }
    Fendra::App::RunOptions options;
    options.headless = true;
    options.saveFolder = folder.Path();
    options.traceFile = folder / "run.trace";
    {
        Fendra::App::HeadlessRunner runner(options);
        EXPECT_EQ(runner.Error(), "");
        for (int frame = 0; frame < 3; ++frame) runner.Step();
        Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    }
    std::vector<bool> played;
    std::ifstream trace(folder / "run.trace");
    for (std::string text; std::getline(trace, text);) {
        const nlohmann::json line = nlohmann::json::parse(text);
        if (line["type"] == "haptic") played.push_back(line["played"].get<bool>());
    }
    return played;
}

TEST(HapticsRunTest, TheSavedVibrationSettingDecidesWhetherPresetsPlay) {
    EXPECT_EQ(PlayedWithStoredVibration(std::nullopt), std::vector{true}) << "on for a new player";
    EXPECT_EQ(PlayedWithStoredVibration(false), std::vector{false});
    EXPECT_EQ(PlayedWithStoredVibration(true), std::vector{true});
}

} // namespace
