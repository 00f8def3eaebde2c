/*
 * Loads player actions from JSON through Engine::Resources and checks the objects that come back.
 * The first four cases write their own files into the fixture's folder and cover full files,
 * omitted fields, combos that refer to other assets, and values that must be refused. The last two
 * move the resource root to DefaultRoot, so they check the assets of the game itself. Loaded
 * assets are shared by name, so a case that reuses a file name must unload before it loads again.
 */
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/player/AttackAction.h"
#include "game/player/AttackComboAction.h"
#include "game/player/DodgeAction.h"
#include "tests/support/AssetFolderTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Fendra::Player::AttackAction;
using Fendra::Player::AttackComboAction;
using Fendra::Player::DodgeAction;
using Fendra::Player::DodgeDirection;

class PlayerActionAssetTest : public Fendra::Testing::AssetFolderTest {
protected:
    // Load takes the action's class as a template argument, so the type string from a table row is
    // turned into one here. Any string other than the two tested for is loaded as a combo, so a
    // further kind of action needs its own branch before the last return.
    static bool LoadAs(const std::string& type, const char* name) {
        if (type == "AttackAction") return Engine::Resources::Load<AttackAction>(name) != nullptr;
        if (type == "DodgeAction") return Engine::Resources::Load<DodgeAction>(name) != nullptr;
        return Engine::Resources::Load<AttackComboAction>(name) != nullptr;
    }
};

TEST_F(PlayerActionAssetTest, AnAttackReadsEveryField) {
    // Each value differs from the default checked in the next test, for example a cool-down of 0.5
    // against 2 and a damage of 12 against 10, so a field that was silently skipped would show.
    folder.Write("Hook.json", R"({"type": "AttackAction", "coolDown": 0.5, "damageAmount": 12,
        "hitDirection": [1, 0, 0], "animationClip": "Hook Clip", "clipName": "Punch Right",
        "attackSpeed": 1.5})");
    const AttackAction* hook = Engine::Resources::Load<AttackAction>("Hook");
    // An ASSERT ends the test here, before the null pointer would be dereferenced below, and
    // prints the first logged error as the reason.
    ASSERT_NE(hook, nullptr) << FirstError();
    // Exact comparison works because 0.5 and 1.5 have exact binary forms; a value such as 0.1
    // would need the right float literal or a tolerance.
    EXPECT_EQ(hook->coolDown, 0.5f);
    EXPECT_EQ(hook->DamageAmount(), 12);
    EXPECT_EQ(hook->HitDirection(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hook->AnimationClip(), "Hook Clip");
    EXPECT_EQ(hook->ClipName(), "Punch Right");
    EXPECT_EQ(hook->AttackSpeed(), 1.5f);
    // The file has no field for this, so a loaded attack must start out as not the last one.
    EXPECT_FALSE(hook->IsLastAttack());
}

TEST_F(PlayerActionAssetTest, OmittedFieldsKeepTheDefaultsOfANewAsset) {
    folder.Write("Plain Attack.json", R"({"type": "AttackAction"})");
    folder.Write("Plain Dodge.json", R"({"type": "DodgeAction"})");
    const AttackAction* attack = Engine::Resources::Load<AttackAction>("Plain Attack");
    const DodgeAction* dodge = Engine::Resources::Load<DodgeAction>("Plain Dodge");
    ASSERT_NE(attack, nullptr) << FirstError();
    ASSERT_NE(dodge, nullptr) << FirstError();
    EXPECT_EQ(attack->coolDown, 2.0f);
    EXPECT_EQ(attack->DamageAmount(), 10);
    EXPECT_EQ(attack->HitDirection(), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(attack->AnimationClip().empty());
    EXPECT_TRUE(attack->ClipName().empty());
    EXPECT_EQ(attack->AttackSpeed(), 1.0f);
    EXPECT_EQ(dodge->coolDown, 2.0f);
    EXPECT_EQ(dodge->GetDodgeDirection(), DodgeDirection::Right);
    EXPECT_TRUE(dodge->ClipName().empty());
}

TEST_F(PlayerActionAssetTest, CombosShareThePunchesTheyNameWithEveryOtherUser) {
    // The punches lie in a subfolder, yet the combo and the loads below refer to them by bare file
    // name, without folder or extension.
    folder.Write("punches/Jab.json", R"({"type": "AttackAction"})");
    folder.Write("punches/Cross.json", R"({"type": "AttackAction"})");
    folder.Write("Boxing.json",
                 R"({"type": "AttackComboAction", "coolDown": 1, "actions": ["Jab", "Cross"]})");
    const AttackComboAction* combo = Engine::Resources::Load<AttackComboAction>("Boxing");
    ASSERT_NE(combo, nullptr) << FirstError();
    EXPECT_EQ(combo->coolDown, 1.0f);
    ASSERT_EQ(combo->Actions().size(), 2u);
    // These compare pointers, not contents: the combo must hold the very object that a separate
    // load of the same name returns, so a private copy with equal fields would fail.
    EXPECT_EQ(combo->Actions()[0], Engine::Resources::Load<AttackAction>("Jab"));
    EXPECT_EQ(combo->Actions()[1], Engine::Resources::Load<AttackAction>("Cross"));
}

TEST_F(PlayerActionAssetTest, AFieldTheActionCannotTakeFailsTheLoadNamingFileAndField) {
    // Jab is a valid punch, so in the combo rows that list it first the error must fall on the
    // second element. Slow Jab exists but cannot load, because its speed is a string, which tests
    // a failure inside a referenced asset.
    folder.Write("Jab.json", R"({"type": "AttackAction"})");
    folder.Write("Slow Jab.json", R"({"type": "AttackAction", "attackSpeed": "slow"})");
    struct Case {
        const char* type;
        const char* fields;
        const char* field;
    };
    // Each row gives the asset type, the raw JSON placed after the type, and the field the error
    // must name. The combo row with just a cool-down shows that actions is required, while an
    // attack or dodge may omit its fields.
    const Case cases[] = {
        {"AttackAction", R"("coolDown": "short")", "coolDown"},
        {"AttackAction", R"("damageAmount": 2.5)", "damageAmount"},
        {"AttackAction", R"("hitDirection": [0, 1])", "hitDirection"},
        {"AttackAction", R"("clipName": 3)", "clipName"},
        {"AttackAction", R"("attackSpeed": true)", "attackSpeed"},
        {"AttackAction", R"("animationClip": null)", "animationClip"},
        {"DodgeAction", R"("dodgeDirection": 1)", "dodgeDirection"},
        {"DodgeAction", R"("dodgeDirection": "Up")", "dodgeDirection"},
        {"DodgeAction", R"("clipName": ["Dodge Left"])", "clipName"},
        {"AttackComboAction", R"("actions": "Jab")", "actions"},
        {"AttackComboAction", R"("actions": [])", "actions"},
        {"AttackComboAction", R"("coolDown": 1)", "actions"},
        {"AttackComboAction", R"("actions": ["Jab", 3])", "actions[1]"},
        {"AttackComboAction", R"("actions": ["Jab", "No Such Punch"])", "actions[1]"},
        {"AttackComboAction", R"("actions": ["Slow Jab"])", "actions[0]"},
    };
    for (const Case& bad : cases) {
        // Every row reuses the name Broken, so earlier assets are unloaded and the log is emptied
        // first; otherwise a previous row's result or error could be taken for this one's.
        Engine::Resources::UnloadAll();
        log.Clear();
        // The first row becomes {"type": "AttackAction", "coolDown": "short"}.
        folder.Write("Broken.json", std::string(R"({"type": ")") + bad.type + "\", " + bad.fields + "}");
        Engine::Resources::SetRoot(folder.Path());
        EXPECT_FALSE(LoadAs(bad.type, "Broken")) << bad.fields;
        const std::string error = LastError();
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
        // The closing quote is part of the search, so an expected actions does not match an error
        // about actions[1]. For Slow Jab the last error must name the combo's file and its
        // actions[0], not just the punch's own bad field.
        EXPECT_NE(error.find(std::string("field \"") + bad.field + "\""), std::string::npos) << error;
    }
}

TEST_F(PlayerActionAssetTest, TheGamesCombosPunchWithTheAnimationStatesOfTheirHand) {
    // From here names resolve against the game's own assets instead of the test folder.
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    struct Hand {
        const char* combo;
        const char* state;
    };
    for (const Hand hand : {Hand{"Right Hand Combo", "Punch Right"}, Hand{"Left Hand Combo", "Punch Left"}}) {
        const AttackComboAction* combo = Engine::Resources::Load<AttackComboAction>(hand.combo);
        ASSERT_NE(combo, nullptr) << FirstError();
        EXPECT_EQ(combo->Actions().size(), 2u) << hand.combo;
        for (const AttackAction* punch : combo->Actions()) {
            EXPECT_EQ(punch->ClipName(), hand.state) << punch->Name();
            // Speed and cool-down are checked just for being positive, so they can be tuned
            // without changing this test.
            EXPECT_GT(punch->AttackSpeed(), 0.0f) << punch->Name();
            EXPECT_GT(punch->coolDown, 0.0f) << punch->Name();
        }
    }
}

TEST_F(PlayerActionAssetTest, TheGamesDodgesGoEachWayWithTheirOwnAnimationState) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    struct Dodge {
        const char* name;
        DodgeDirection direction;
    };
    for (const Dodge expected :
         {Dodge{"Dodge Left", DodgeDirection::Left}, Dodge{"Dodge Right", DodgeDirection::Right}}) {
        const DodgeAction* dodge = Engine::Resources::Load<DodgeAction>(expected.name);
        ASSERT_NE(dodge, nullptr) << FirstError();
        EXPECT_EQ(dodge->GetDodgeDirection(), expected.direction);
        // The asset and its animation state carry the same name, so one string checks both;
        // renaming either alone fails here.
        EXPECT_EQ(dodge->ClipName(), expected.name);
        EXPECT_GT(dodge->coolDown, 0.0f);
    }
}

} // namespace
