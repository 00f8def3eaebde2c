/*
 * Checks how glove skins are earned, saved, worn and read from files. PlayLevel stands for a new
 * level: the player picks its current and next skin from the saved progress, and the card then
 * shows the next one, which adds a quarter to its progress. The store and the skins outlive the
 * scenes, so several calls in a row act as several levels of one player. The later tests leave the
 * levels aside to check the models placed on the hands and the loading of skins from JSON,
 * including the game's own set.
 */
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHand.h"
#include "game/player/PlayerHandSkin.h"
#include "game/player/PlayerHandSkinCard.h"
#include "game/player/PlayerSkin.h"
#include "tests/support/AssetFolderTest.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/SaveCommits.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Fendra::Player::PlayerHandSkin;
using Fendra::Player::PlayerHandSkinCard;
using Fendra::Player::PlayerSkin;

// The single part sits off centre and is turned, so that a mirrored copy can be told from a plain
// one.
std::unique_ptr<PlayerHandSkin> MakeSkin(const std::string& name, bool isFree = false) {
    auto skin = std::make_unique<PlayerHandSkin>(name);
    skin->isFree = isFree;
    skin->skin.name = name + " Glove";
    skin->skin.parts = {{"Fist", Engine::PrimitiveShape::Sphere, {0.1f, 0, 0}, {0, 30, 10}, {1, 1, 1}, {}}};
    skin->sprite = {"Icon_Glove"};
    return skin;
}

// The key joins the skin's name, the model's name and a fixed ending, as in "OceanOcean
// GloveSkin_Progression_Key". Progress is saved under it, so a change to either name would lead to
// a different entry.
std::string KeyOf(const std::string& name) { return name + name + " Glove" + "Skin_Progression_Key"; }

// A series of four skins, the first free, on a player, and a reward card.
class HandSkinTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        // Installed before a level is played, so progress is read from and written to this store.
        runtime.SetSaveStore(&store);
        for (const char* name : {"Classic", "Ocean", "Forest", "Gold"}) {
            // The list is empty only on the first pass, which makes Classic the one free skin.
            skins.push_back(MakeSkin(name, skins.empty()));
        }
    }

    // The player gets plain pointers while the fixture keeps ownership. The list must be full
    // before Setup, which picks the current and the next skin from it.
    PlayerSkin& BuildPlayer(Engine::Scene& scene) {
        auto& playerSkin = scene.CreateGameObject("Player").AddComponent<PlayerSkin>();
        for (const auto& skin : skins) playerSkin.handSkins.push_back(skin.get());
        playerSkin.Setup();
        return playerSkin;
    }

    // A new level: the player is created (and picks its skin), and the card is shown once.
    PlayerSkin& PlayLevel() {
        PlayerSkin* playerSkin = nullptr;
        // The counter gives each level a scene name of its own. The player is set up before the
        // card is created, so the next skin is already known when the card is first shown.
        LoadScene("Level " + std::to_string(++levels), [&](Engine::Scene& scene) {
            playerSkin = &BuildPlayer(scene);
            Engine::GameObject& cardObject = scene.CreateGameObject("Card");
            card = &cardObject.AddComponent<PlayerHandSkinCard>();
            card->slider = &cardObject.CreateChild("Slider").AddComponent<Engine::Slider>();
            card->image = &cardObject.CreateChild("Picture").AddComponent<Engine::Image>();
            // The name and the progress hang under the details, so hiding that one object hides
            // both.
            Engine::GameObject& details = cardObject.CreateChild("Details");
            card->details = &details;
            card->nameText = &details.CreateChild("Name").AddComponent<Engine::Text>();
            card->progressText = &details.CreateChild("Progress").AddComponent<Engine::Text>();
            // A sibling of the details, so that one can be shown while the other is hidden.
            card->unlockView = &cardObject.CreateChild("Unlock");
            card->unlockImage = &card->unlockView->AddComponent<Engine::Image>();
        });
        return *playerSkin;
    }

    // Besides answering, it checks on each call that exactly one of the two views is active.
    bool UnlockShown() const {
        const bool shown = card->unlockView->ActiveSelf();
        EXPECT_NE(shown, card->details->ActiveSelf()) << "the unlock takes the details' place";
        return shown;
    }

    Engine::MemorySaveStore store;
    // These objects stay the same from level to level, and so does the progress they hold in
    // memory.
    std::vector<std::unique_ptr<PlayerHandSkin>> skins;
    // Points into the latest scene and is replaced by each PlayLevel.
    PlayerHandSkinCard* card = nullptr;
    int levels = 0;
};

TEST_F(HandSkinTest, AFreshInstallWearsTheFreeSkinAndTheFirstShowingAdvancesTheSecondToAQuarter) {
    PlayerSkin& playerSkin = PlayLevel();
    EXPECT_EQ(playerSkin.CurrentHandSkin(), skins[0].get());
    EXPECT_EQ(playerSkin.NextHandSkin(), skins[1].get());
    // The card shows the skin to be earned next, not the one being worn.
    EXPECT_EQ(card->HandSkin(), skins[1].get());
    EXPECT_FLOAT_EQ(skins[1]->CurrentProgression(), 0.25f);
    EXPECT_EQ(card->image->GetSprite().name, "Icon_Glove");
    EXPECT_FALSE(store.HasKey(KeyOf("Classic"))) << "a free skin stores nothing";
    EXPECT_EQ(card->nameText->GetText(), "Ocean Glove");
    EXPECT_EQ(card->progressText->GetText(), "1 / 4");
    EXPECT_FALSE(UnlockShown());
}

TEST_F(HandSkinTest, TheFourthShowingOpensTheSkinShowsItsUnlockAfterTheTweenAndTheNextLevelWearsIt) {
    // Started before the first level, so the lines of all the levels are caught.
    const Fendra::Testing::TraceCapture trace;
    for (int showing = 1; showing <= 3; ++showing) {
        PlayLevel();
        // Forty frames last about 0.67 s, longer than the 0.5 s of the card's animation, so a
        // missing unlock is not just a look taken too early.
        RunFrames(40);
        EXPECT_FALSE(UnlockShown()) << "showing " << showing;
        EXPECT_EQ(card->progressText->GetText(), std::to_string(showing) + " / 4");
    }
    std::vector<std::string> written;
    PlayerSkin* playerSkin = nullptr;
    // Returns the keys written while the level is built. The free Classic adds none, so Ocean's is
    // the only one.
    written = Fendra::Testing::KeysWrittenBy(store, [&] { playerSkin = &PlayLevel(); });
    EXPECT_EQ(written, std::vector<std::string>{KeyOf("Ocean")}) << "written at once";
    EXPECT_EQ(playerSkin->CurrentHandSkin(), skins[0].get()) << "not worn in the level that opens it";
    // Four steps of 0.25 add up to exactly 1 in binary floating point, so an exact comparison
    // holds.
    EXPECT_EQ(skins[1]->CurrentProgression(), 1.0f);
    EXPECT_EQ(store.GetFloat(KeyOf("Ocean")), 1.0f);

    EXPECT_EQ(card->progressText->GetText(), "4 / 4");
    EXPECT_EQ(card->unlockImage->GetSprite().name, "Icon_Glove");
    // The bar waits 0.25 s, fills over 0.25 s, and only then the unlock shows.
    RunFrames(14);
    // Fourteen frames are about 0.23 s, still inside the wait. The 20 that follow bring it to
    // about 0.57 s, past the end of the fill.
    EXPECT_FALSE(UnlockShown());
    EXPECT_LT(card->slider->Value(), 1.0f);
    RunFrames(20);
    EXPECT_TRUE(UnlockShown());
    EXPECT_EQ(card->slider->Value(), 1.0f);

    // The new level picks its skins again, finds Ocean open and wears it, and Forest becomes the
    // next to earn.
    playerSkin = &PlayLevel();
    EXPECT_EQ(playerSkin->CurrentHandSkin(), skins[1].get());
    EXPECT_EQ(playerSkin->NextHandSkin(), skins[2].get());

    const auto lines = trace.Lines("skin");
    // One line per showing: three before the unlock, the unlock itself at index 3, and Forest's
    // first at index 4.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3]["skin"], "Ocean");
    EXPECT_EQ(lines[3]["progression"], 1.0);
    EXPECT_EQ(lines[3]["open"], true);
    EXPECT_EQ(lines[4]["skin"], "Forest");
    EXPECT_EQ(lines[4]["open"], false);
}

// The progress is multiplied by four, rounded and held between 0 and 4. 0.74999 gives 2.99996 and
// must read 3, which cutting off the decimals would miss; 1.5 gives 6 and reads 4.
TEST(HandSkinCard, TheFractionCountsShowingsAndStaysWithinTheFour) {
    const struct {
        float progression;
        const char* shown;
    } cases[] = {{0.0f, "0 / 4"}, {0.25f, "1 / 4"}, {0.74999f, "3 / 4"},
                 {1.0f, "4 / 4"}, {1.5f, "4 / 4"},  {-0.5f, "0 / 4"}};
    for (const auto& c : cases) EXPECT_EQ(PlayerHandSkinCard::ProgressFraction(c.progression), c.shown);
}

TEST_F(HandSkinTest, ShowingsAfterTheUnlockInOneLevelStoreProgressAboveOneUnchanged) {
    // The saved 0.75 plus the first showing makes 1, so the skin opens in this level.
    store.SetFloat(KeyOf("Ocean"), 0.75f);
    PlayerSkin& playerSkin = PlayLevel();
    EXPECT_EQ(skins[1]->CurrentProgression(), 1.0f);
    for (const float expected : {1.25f, 1.5f}) {
        // Hiding and showing the card counts as another showing and adds 0.25 again. The player
        // picked its next skin when the level began, so it is still Ocean although that is now
        // open.
        card->GetGameObject().SetActive(false);
        card->GetGameObject().SetActive(true);
        EXPECT_EQ(card->HandSkin(), skins[1].get()) << "the next skin stays the same within a level";
        EXPECT_EQ(store.GetFloat(KeyOf("Ocean")), expected);
    }
    EXPECT_EQ(playerSkin.NextHandSkin(), skins[1].get());
    // Reads the saved value again: 1.5 is accepted as it is, without being cut to 1, and still
    // counts as open.
    skins[1]->Setup();
    EXPECT_EQ(skins[1]->CurrentProgression(), 1.5f);
    EXPECT_TRUE(skins[1]->IsOpen());
}

TEST_F(HandSkinTest, AStoredProgressBelowZeroOrNotANumberStartsTheSkinAfreshWithOneWarning) {
    // NaN needs a case of its own, because it compares false with any number and a test for "below
    // zero" alone would let it through.
    for (const float stored : {-3.5f, std::numeric_limits<float>::quiet_NaN()}) {
        // A new sink for each value, so the count of one line belongs to that value.
        Engine::CaptureLogSink log;
        store.SetFloat(KeyOf("Ocean"), stored);
        skins[1]->Setup();
        EXPECT_EQ(skins[1]->CurrentProgression(), 0.0f);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "Save: \"" + KeyOf("Ocean") + "\" holds " +
                                           (stored < 0.0f ? "-3.5" : "nan") + ", out of range; 0 is used");
    }
}

TEST_F(HandSkinTest, TheLastOpenSkinWinsEvenPastALockedOne) {
    // Without a free skin, Classic and Ocean are both locked in front of the open Forest. The next
    // skin is the one after Forest; the locked ones before it are passed over.
    skins[0]->isFree = false;
    store.SetFloat(KeyOf("Forest"), 1.0f);
    PlayerSkin& playerSkin = PlayLevel();
    EXPECT_EQ(playerSkin.CurrentHandSkin(), skins[2].get());
    EXPECT_EQ(playerSkin.NextHandSkin(), skins[3].get());
}

TEST_F(HandSkinTest, WithNoSkinOpenTheFirstIsNextAndWithTheLastWornTheCardHidesItself) {
    // With nothing open there is no skin to wear, and the series starts with its first entry.
    skins[0]->isFree = false;
    PlayerSkin& none = PlayLevel();
    EXPECT_EQ(none.CurrentHandSkin(), nullptr);
    EXPECT_EQ(card->HandSkin(), skins[0].get());

    // The last skin is open, so nothing is left to earn: the card gets no skin and switches itself
    // off.
    store.SetFloat(KeyOf("Gold"), 1.0f);
    PlayerSkin& last = PlayLevel();
    EXPECT_EQ(last.CurrentHandSkin(), skins[3].get());
    EXPECT_EQ(last.NextHandSkin(), nullptr);
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->HandSkin(), nullptr);
}

TEST_F(HandSkinTest, DressingPlacesTheCurrentModelOnBothHandsTheLeftOneMirrored) {
    LoadScene("Hands", [&](Engine::Scene& scene) {
        PlayerSkin& playerSkin = BuildPlayer(scene);
        Engine::GameObject& left = scene.CreateGameObject("Left Hand");
        Engine::GameObject& right = scene.CreateGameObject("Right Hand");
        auto& leftHand = left.AddComponent<Fendra::Player::PlayerHand>();
        auto& rightHand = right.AddComponent<Fendra::Player::PlayerHand>();
        // Run inside the scene callback, so the models must be in place as soon as the call
        // returns.
        playerSkin.DressHands(leftHand, rightHand);
        ASSERT_EQ(right.ChildCount(), 1u);
        ASSERT_EQ(left.ChildCount(), 1u);
        EXPECT_EQ(rightHand.Skin(), &right.GetChild(0));
        Engine::GameObject& rightModel = right.GetChild(0);
        // The hand's child is the model and the model's child is its first part, the fist.
        Engine::GameObject& leftFist = left.GetChild(0).GetChild(0);
        EXPECT_EQ(rightModel.Name(), "Classic Glove");
        const auto* mesh = rightModel.GetChild(0).GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Shape(), Engine::PrimitiveShape::Sphere);
        // Mirroring across x turns the fist's position from 0.1 to -0.1 and its rotation about y
        // from 30 to -30 degrees.
        EXPECT_FLOAT_EQ(leftFist.GetTransform().LocalPosition().x, -0.1f);
        EXPECT_NEAR(leftFist.GetTransform().LocalEulerAngles().y, -30.0f, 1e-3f);
    });
}

class HandSkinAssetTest : public Fendra::Testing::AssetFolderTest {};

TEST_F(HandSkinAssetTest, ASkinReadsItsModelPictureAndTint) {
    // The fist gives no position and the cuff neither scale nor colour, so leaving out such fields
    // must not stop a skin from loading.
    folder.Write("Ocean.json", R"({"type": "PlayerHandSkin", "isFree": true, "sprite": "Icon_Glove",
        "spriteColor": [0.2, 0.5, 1], "skin": {"name": "Wave", "parts": [
        {"name": "Fist", "shape": "Sphere", "scale": [0.3, 0.3, 0.4], "color": [0, 0, 1]},
        {"name": "Cuff", "shape": "Cylinder", "position": [0, 0, -0.3], "rotation": [90, 0, 0],
         "shading": "Unlit", "rim": 0, "specular": 0.5}]}})");
    // Loaded by its name without the .json ending.
    const PlayerHandSkin* skin = Engine::Resources::Load<PlayerHandSkin>("Ocean");
    ASSERT_NE(skin, nullptr) << FirstError();
    EXPECT_TRUE(skin->isFree);
    EXPECT_EQ(skin->Sprite().name, "Icon_Glove");
    EXPECT_EQ(skin->spriteColor, glm::vec3(0.2f, 0.5f, 1.0f));
    EXPECT_EQ(skin->Skin().name, "Wave");
    ASSERT_EQ(skin->Skin().parts.size(), 2u);
    EXPECT_EQ(skin->Skin().parts[0].material.color, glm::vec3(0, 0, 1));
    EXPECT_EQ(skin->Skin().parts[1].shape, Engine::PrimitiveShape::Cylinder);
    EXPECT_EQ(skin->Skin().parts[1].rotation, glm::vec3(90, 0, 0));
    EXPECT_EQ(skin->Skin().parts[1].material.shading, Engine::Shading::Unlit);
    EXPECT_EQ(skin->Skin().parts[1].material.specular, 0.5f);
}

TEST_F(HandSkinAssetTest, AMalformedSkinNamesTheFileAndTheFieldAndLoadsNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row breaks one thing: a missing field, an unknown word, a colour with two numbers, or a
    // text where a flag belongs. The expected text is the path to the field, with the index for a
    // part, as in "skin.parts[0].shape". The empty part in the last row is valid, which leaves
    // isFree as the only mistake.
    const Case cases[] = {
        {R"({"type": "PlayerHandSkin"})", R"(field "skin")"},
        {R"({"type": "PlayerHandSkin", "skin": {"parts": [{"shape": "Box"}]}})", R"(field "skin.name")"},
        {R"({"type": "PlayerHandSkin", "skin": {"name": "Bare"}})", R"(field "skin.parts")"},
        {R"({"type": "PlayerHandSkin", "skin": {"name": "A", "parts": [{"shape": "Cone"}]}})",
         R"(field "skin.parts[0].shape": 'Cone')"},
        {R"({"type": "PlayerHandSkin", "skin": {"name": "A", "parts": [{"shading": "Shiny"}]}})",
         R"(field "skin.parts[0].shading")"},
        {R"({"type": "PlayerHandSkin", "skin": {"name": "A", "parts": [{"color": [1, 0]}]}})",
         R"(field "skin.parts[0].color")"},
        {R"({"type": "PlayerHandSkin", "isFree": "yes", "skin": {"name": "A", "parts": [{}]}})",
         R"(field "isFree")"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A new name for each file, which also lets the check below tell that the message names
        // the right one.
        const std::string name = "Broken " + std::to_string(++index);
        folder.Write(name + ".json", c.json);
        Engine::Resources::SetRoot(folder.Path());
        // Cleared before loading, so the last error belongs to this row.
        log.Clear();
        EXPECT_EQ(Engine::Resources::Load<PlayerHandSkin>(name), nullptr) << c.json;
        EXPECT_NE(LastError().find(name), std::string::npos) << LastError();
        EXPECT_NE(LastError().find(c.error), std::string::npos) << LastError();
    }
}

TEST_F(HandSkinAssetTest, TheGamesSeriesOfFiveLoadsWithOnlyTheFirstFreeAndNoTwoGlovesAlike) {
    // Leaves the test folder for the game's own assets.
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    const char* names[] = {"ClassicGlove", "OceanGlove", "JungleGlove", "ChampionGlove", "ShadowGlove"};
    std::vector<std::string> looks;
    for (const char* name : names) {
        const PlayerHandSkin* skin = Engine::Resources::Load<PlayerHandSkin>(name);
        ASSERT_NE(skin, nullptr) << FirstError();
        // The list of looks is empty only for the first name, so ClassicGlove must be free and the
        // others must not.
        EXPECT_EQ(skin->isFree, looks.empty()) << name;
        EXPECT_EQ(skin->Sprite().name, "Icon_Glove");
        // Joins the shape and colour of the parts in order. Positions and sizes are left out, so
        // two gloves that differ only in those would count as alike.
        std::string look;
        for (const auto& part : skin->Skin().parts) {
            look += std::string(Engine::PrimitiveShapeName(part.shape)) +
                    std::to_string(part.material.color.r) + std::to_string(part.material.color.g) +
                    std::to_string(part.material.color.b) + ";";
        }
        // Compared before its own look is added, since it would otherwise match itself.
        for (const std::string& other : looks) EXPECT_NE(look, other) << name;
        looks.push_back(look);
    }
}

} // namespace
