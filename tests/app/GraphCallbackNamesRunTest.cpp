// The names graph callbacks may use, as the graph check reads them from the assets, against the game as
// it runs: a sound, menu or message target the game gains or loses must be written to the names file,
// or a graph the check passes could name what the game does not answer.

#include "animgraph/files/CallbackNames.h"
#include "animgraph/files/GraphFile.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/GraphCallbacks.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

TEST(GraphCallbackNamesRunTest, TheNamesFileHoldsEverySoundMenuAndMessageTargetOfTheGameAndNothingElse) {
    Fendra::Testing::TempFolder folder;
    Fendra::App::RunOptions options;
    options.headless = true;
    options.saveFolder = folder / "save";
    Fendra::App::HeadlessRunner runner(options);
    ASSERT_EQ(runner.Error(), "");
    const auto activeName = [&] {
        const Engine::Scene* active = runner.GetRuntime().Scenes().ActiveScene();
        return active ? active->Name() : "";
    };
    for (int frame = 0; frame < 600 && activeName() != "Game"; ++frame) ASSERT_TRUE(runner.Step());
    ASSERT_EQ(activeName(), "Game");

    const Kinetra::Files::CallbackNames game =
        Fendra::Scenes::GameCallbackNames(runner.GetRuntime().Scenes().AllScenes());
    EXPECT_FALSE(game.sounds.empty());
    EXPECT_TRUE(game.menus.contains("Settings"));
    EXPECT_TRUE(game.objects.contains("Interface/Menus/Win/Coin Burst"));
    const std::optional<Kinetra::Files::CallbackNames> file = Kinetra::Files::LoadCallbackNamesAsset();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, game) << "assets/interface/GraphCallbackNames.json should read:\n"
                           << Kinetra::Files::GraphText(Kinetra::Files::WriteCallbackNames(game));
}

} // namespace
