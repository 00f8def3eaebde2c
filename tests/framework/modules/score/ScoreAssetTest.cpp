/*
 * Loads score definitions from JSON files through the resource system and checks what arrives in
 * ScoreData. The first two tests write their own files into the fixture's folder, covering given,
 * omitted and mistyped fields, while the last one reads the game's own asset. FirstError supplies
 * the logged reason when a load returns null.
 */
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "framework/modules/score/ScoreData.h"
#include "tests/support/AssetFolderTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Vantor::Modules::ScoreSystem::ScoreData;

using ScoreAssetTest = Fendra::Testing::AssetFolderTest;

TEST_F(ScoreAssetTest, ReadsEveryEditorFieldAndKeepsTheDefaultsOfTheOmittedOnes) {
    folder.Write("Kills.json", R"({"type": "ScoreData", "scoreID": "Kills", "scoreName": "Knockouts",
        "scoreSprite": "Rounded", "startAmount": 4, "allowBelow0": true})");
    // With nothing but the type given, each field checked below must hold its default.
    folder.Write("Plain.json", R"({"type": "ScoreData"})");
    const ScoreData* kills = Engine::Resources::Load<ScoreData>("Kills");
    ASSERT_NE(kills, nullptr) << FirstError();
    EXPECT_EQ(kills->ScoreID(), "Kills");
    EXPECT_EQ(kills->ScoreName(), "Knockouts");
    EXPECT_EQ(kills->ScoreSprite().name, "Rounded");
    EXPECT_EQ(kills->startAmount, 4);
    EXPECT_TRUE(kills->allowBelow0);

    const ScoreData* plain = Engine::Resources::Load<ScoreData>("Plain");
    ASSERT_NE(plain, nullptr) << FirstError();
    EXPECT_EQ(plain->scoreID, "ScoreID");
    EXPECT_EQ(plain->scoreName, "Score Name");
    EXPECT_TRUE(plain->scoreSprite.name.empty());
    EXPECT_EQ(plain->startAmount, 0);
    EXPECT_FALSE(plain->allowBelow0);
}

TEST_F(ScoreAssetTest, AFieldOfTheWrongTypeFailsTheLoadNamingFileAndField) {
    struct Case {
        const char* fields;
        const char* field;
    };
    // A null counts as a wrong type, not as an omitted field, so it fails the load instead of
    // giving the default.
    const Case cases[] = {
        {R"("startAmount": true)", "startAmount"},
        {R"("allowBelow0": "no")", "allowBelow0"},
        {R"("scoreName": null)", "scoreName"},
    };
    for (const Case& bad : cases) {
        // The cases share one file name and one log, so both are emptied first; otherwise
        // FirstError could return the message of the case before.
        Engine::Resources::UnloadAll();
        log.Clear();
        folder.Write("Broken.json", std::string(R"({"type": "ScoreData", )") + bad.fields + "}");
        Engine::Resources::SetRoot(folder.Path());
        EXPECT_EQ(Engine::Resources::Load<ScoreData>("Broken"), nullptr) << bad.fields;
        const std::string error = FirstError();
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("field \"") + bad.field + "\""), std::string::npos) << error;
    }
}

TEST_F(ScoreAssetTest, TheGamesMainScoreLoads) {
    // Leaves the fixture's folder for the game's assets. The identifier matters beyond this test,
    // since the stored best is keyed by it.
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    const ScoreData* main = Engine::Resources::Load<ScoreData>("MainScore");
    ASSERT_NE(main, nullptr) << FirstError();
    EXPECT_EQ(main->ScoreID(), "MainScore");
    EXPECT_FALSE(main->allowBelow0);
}

} // namespace
