// The enemy's builds and tuning as data: the shipped files hold exactly the balance the game falls back
// on, a designer's fifth build needs no code, and a damaged file is refused naming its field.

#include "engine/assets/Resources.h"
#include "game/enemy/EnemyBodySkins.h"
#include "game/enemy/EnemyTuning.h"
#include "tests/support/AssetFolderTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::EnemySystem::EnemyBuilds;
using Fendra::EnemySystem::EnemyTuning;

// Loads the enemy's builds and tuning through Engine::Resources and checks both what was parsed
// and what was logged. The first test uses no asset folder of its own and compares the shipped
// files with a default-constructed EnemyTuning. The others write a small JSON file into the
// fixture's folder first and load it afterwards, either directly or through EnemyBodySkins, which
// returns the builds as a list of skins. Problems in a file show up as log lines that start with
// its path.
TEST(EnemyDataTest, TheShippedFilesLoadWithoutAWordAndHoldTheDefaultBalance) {
    Engine::CaptureLogSink log;
    const auto* builds = Engine::Resources::Load<EnemyBuilds>("EnemyBuilds");
    const auto* tuning = Engine::Resources::Load<EnemyTuning>("EnemyTuning");
    ASSERT_NE(builds, nullptr);
    ASSERT_NE(tuning, nullptr);
    // The message after << is evaluated only when the check fails, so Lines()[0] is never read
    // from an empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;

    std::vector<std::string> names;
    for (const auto& skin : builds->Skins()) names.push_back(skin.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Brawler", "Bruiser", "Slugger", "Tank"}));

    // The game plays these defaults when the file is missing.
    const EnemyTuning defaults;
    // The comparison is exact, so changing a number in the file or in the defaults of EnemyTuning
    // means changing both.
    EXPECT_EQ(tuning->health.start, defaults.health.start);
    EXPECT_EQ(tuning->health.perLevel, defaults.health.perLevel);
    EXPECT_EQ(tuning->damage.start, defaults.damage.start);
    EXPECT_EQ(tuning->damage.perLevel, defaults.damage.perLevel);
    EXPECT_EQ(tuning->attackRate, defaults.attackRate);
    EXPECT_EQ(tuning->alarmDuration, defaults.alarmDuration);
    EXPECT_EQ(tuning->superPunchCoolDown, defaults.superPunchCoolDown);
    EXPECT_EQ(tuning->blockChance, defaults.blockChance);
    EXPECT_EQ(tuning->blockDuration, defaults.blockDuration);
    EXPECT_EQ(tuning->patrolEveryLevels, defaults.patrolEveryLevels);
    EXPECT_EQ(tuning->patrolWaitDuration, defaults.patrolWaitDuration);
    EXPECT_EQ(tuning->patrolMoveSpeed, defaults.patrolMoveSpeed);
    EXPECT_EQ(tuning->patrolStopDistance, defaults.patrolStopDistance);
    EXPECT_EQ(tuning->patrolPoints, defaults.patrolPoints);
}

class EnemyDataFileTest : public Fendra::Testing::AssetFolderTest {};

TEST_F(EnemyDataFileTest, AFifthBuildIsOneMoreEntryAndOneWithoutTrimWearsItsBodyOnIt) {
    std::string builds;
    // Each pass appends an entry such as {"name": "A"} with a trailing comma, so the text can run
    // straight into the Giant entry, which closes the list as the fifth, at index 4.
    for (const char* name : {"A", "B", "C", "D"}) builds += R"({"name": ")" + std::string(name) + R"("}, )";
    folder.Write("EnemyBuilds.json",
                 R"({"type": "EnemyBuilds", "builds": [)" + builds +
                     R"({"name": "Giant", "torsoShape": "Box", "torsoScale": [0.8, 0.7, 0.5],
                         "body": {"color": [0.1, 0.2, 0.3], "specular": 0.6}}]})");
    const auto skins = Fendra::EnemySystem::EnemyBodySkins();
    ASSERT_EQ(skins.size(), 5u);
    const auto& giant = skins[4];
    EXPECT_EQ(giant.name, "Giant");
    EXPECT_EQ(giant.BodySkin().torsoShape, Engine::PrimitiveShape::Box);
    EXPECT_EQ(giant.BodySkin().torsoScale, glm::vec3(0.8f, 0.7f, 0.5f));
    EXPECT_EQ(giant.Material1().color, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(giant.Material1().specular, 0.6f);
    // The entry has a "body" but no "trim", so there is no second material, and that absence is
    // not worth a log line.
    EXPECT_FALSE(giant.Material2().has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EnemyDataFileTest, AMisspelledKeyIsWarnedOfWithTheKeyMeantAndTheValueKept) {
    const auto file =
        folder.Write("EnemyTuning.json", R"({"type": "EnemyTuning", "block": {"chanse": 0.9}})");
    const auto* tuning = Engine::Resources::Load<EnemyTuning>("EnemyTuning");
    ASSERT_NE(tuning, nullptr);
    // The misspelled key's 0.9 is dropped, so the chance is the one a default EnemyTuning has. One
    // unknown field does not cost the whole file.
    EXPECT_EQ(tuning->blockChance, EnemyTuning().blockChance);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              file.string() + ": unknown field \"block.chanse\", ignored; did you mean `chance`?");
}

// The builds text is pasted unquoted as the value of "builds", so it has to be JSON itself. The
// error is the text expected right after the file's path and a colon.
struct RefusedBuilds {
    const char* what;
    const char* builds;
    const char* error;
};

const RefusedBuilds Refusals[] = {
    {"no builds", "[]", R"(field "builds": the enemy needs at least one build)"},
    {"a nameless build", R"([{"torsoShape": "Box"}])", R"(field "builds[0].name": a build needs a name)"},
    {"a flat torso", R"([{"name": "Flat", "torsoShape": "Plane"}])",
     R"(field "builds[0].torsoShape": 'Plane' is not Box, Sphere, Capsule or Cylinder)"},
    {"a colour of two numbers", R"([{"name": "Odd", "trim": {"color": [1, 0]}}])",
     R"(field "builds[0].trim.color")"},
};

TEST_F(EnemyDataFileTest, ABrokenBuildsFileIsRefusedNamingTheFieldAndTheEnemyKeepsItsPlainLook) {
    for (const RefusedBuilds& refused : Refusals) {
        SCOPED_TRACE(refused.what);
        // Each round writes the same file name, so the asset of the round before has to go first
        // or its result could be reused. Clearing the log keeps FirstError from finding the
        // previous refusal.
        Engine::Resources::UnloadAll();
        log.Clear();
        const auto file = folder.Write(
            "EnemyBuilds.json", std::string(R"({"type": "EnemyBuilds", "builds": )") + refused.builds + "}");
        // This call is what loads the file, so it has to come before FirstError is read. A refused
        // file gives an empty list, not the entries that were still readable.
        EXPECT_TRUE(Fendra::EnemySystem::EnemyBodySkins().empty());
        // A substring search lets an entry give only the start of its message, as the one for the
        // colour does.
        EXPECT_NE(FirstError().find(file.string() + ": " + refused.error), std::string::npos) << FirstError();
    }
}

} // namespace
