// The game from one level to the next as a player plays it, with the real executable (or, where a test
// must look at the player's own objects, the same runner in this process), the real SQLite save and the
// trace: a level won and the next one started, a level lost and retried, the shop's refusal and its
// purchases, four wins opening a hand skin that the next level wears, and the focus going and coming back.
// The fixed seed and fixed frame step make every run the same.

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/UpgradeValue.h"
#include "game/fighting/Health.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHand.h"
#include "game/player/PlayerStamina.h"
#include "tests/app/GameRunFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Fendra::Testing;

// Steady taps on the fight from `from` to `to`, every half second, and every two seconds one where the
// win page has its next-level button (during a fight that tap punches too, and more would tire the
// player out).
std::string TapThroughLevels(double from, double to) {
    std::string script;
    for (double at = from; at < to; at += 0.5) {
        script += TapAt(at, Screen::Fight);
        if (std::fmod(at - from, 2.0) == 0.0) script += TapAt(at + 0.25, Screen::NextLevel);
    }
    return script;
}

class CompleteGameRunTest : public GameRunTest {
protected:
    // The frames at which the game entered `state`.
    std::vector<int> FramesOf(const std::string& state) const {
        std::vector<int> frames;
        for (const auto& line : Trace("game_state")) {
            if (line["state"] == state) frames.push_back(line["frame"]);
        }
        return frames;
    }

    // The enemy's health before its first hit in each game started, read off that hit.
    std::vector<double> EnemyHealthAtEachStart() const {
        std::vector<double> healths;
        bool waiting = false;
        for (const auto& line : Trace()) {
            if (line["type"] == "game_state" && line["state"] == "GameState_InGame" &&
                line["previous"] == "GameState_PreGame")
                waiting = true;
            if (waiting && line["type"] == "damage_taken" && line["fighter"] == "Enemy") {
                healths.push_back(line["health"].get<double>() + line["actual"].get<double>());
                waiting = false;
            }
        }
        return healths;
    }

    // A trace line as the story of a level names it: its type and the field that tells the moment.
    static std::string Describe(const nlohmann::json& line) {
        const std::string type = line["type"];
        const auto field = [&](const char* name) { return type + " " + line[name].get<std::string>(); };
        if (type == "game_state") return field("state");
        if (type == "analytics")
            return type + " " + line["status"].get<std::string>() + " " + line["name"].get<std::string>();
        if (type == "menu")
            return type + " " + line["action"].get<std::string>() + " " + line["name"].get<std::string>();
        if (type == "sound") return field("clip");
        if (type == "button") return field("object");
        if (type == "scene_loaded") return field("scene");
        if (type == "scene_loader") return type + (line["loading"] ? " covered" : " uncovered");
        if (type == "punch_impact") return type + (line["connected"] ? " connected" : " missed");
        if (type == "enemy_punch") return type + (line["hit"] ? " hit" : " missed");
        if (type == "enemy_attack" || type == "block" || type == "super_punch") return field("phase");
        if (type == "damage_taken") return field("fighter");
        if (type == "wallet")
            return type + " " + line["wallet"].get<std::string>() + " " +
                   line["operation"].get<std::string>();
        if (type == "save") return field("written");
        if (type == "skin") return field("skin");
        return type;
    }

    // The first moment of `story` that the trace does not tell after the ones before it; empty when the
    // trace tells them all in order.
    std::string MissingFromStory(const std::vector<std::string>& story) const {
        auto next = story.begin();
        for (const auto& line : Trace()) {
            if (next != story.end() && Describe(line) == *next) ++next;
        }
        return next == story.end() ? "" : *next;
    }

    // The moments of the first game, from its start to its win or loss, as Describe names them.
    std::set<std::string> MomentsOfTheFirstGame() const {
        std::set<std::string> moments;
        bool on = false;
        for (const auto& line : Trace()) {
            const std::string moment = Describe(line);
            if (moment == "game_state GameState_WinGame" || moment == "game_state GameState_LoseGame") break;
            on = on || moment == "game_state GameState_InGame";
            if (on) moments.insert(moment);
        }
        return moments;
    }

    // The keys the save lines of `frame` wrote, comma-separated as the trace has them.
    std::vector<std::string> WrittenAt(int frame) const {
        std::vector<std::string> written;
        for (const auto& line : Trace("save")) {
            if (line["frame"] == frame) written.push_back(line["written"]);
        }
        return written;
    }
};

// A level from the first tap to the next level, won by steady taps or lost with the debug key, and the
// next game started from the win or lose page.
TEST_F(CompleteGameRunTest, AWonLevelAdvancesAtOnceAndTheNextEnemyIsStrongerWhileALostOneIsRetriedAsItWas) {
    struct Case {
        const char* name;
        std::string script;
        double seconds;
        // Moments that come in this order, each named by its trace line (see Describe).
        std::vector<std::string> story;
        // Moments of the fight, in whatever order it brings them.
        std::vector<std::string> fight;
        std::vector<std::string> outbox;
    };
    const std::vector<std::string> firstTap = {
        "game_state GameState_InGame", "menu open Game",      "menu close Start",
        "analytics Start Stage 1",     "sound StartGameClip", "wallet Money Reset"};
    const std::vector<std::string> reload = {"scene_loader covered", "scene_loaded Game",
                                             "game_state GameState_InGame"};
    const auto story = [&](std::vector<std::string> middle, const char* button, const char* nextStart) {
        std::vector<std::string> whole = firstTap;
        whole.insert(whole.end(), middle.begin(), middle.end());
        whole.push_back(std::string("button ") + button);
        whole.insert(whole.end(), reload.begin(), reload.end());
        whole.push_back(nextStart);
        return whole;
    };
    const Case cases[] = {
        {"won",
         TapThroughLevels(1.0, 100.0),
         100.0,
         story({"game_state GameState_WinGame", "menu open Win", "skin OceanGlove",
                "analytics Complete Stage 1",
                "save CurrentContinuesLevelIndexStoreKey,CurrentLevelIndexStoreKey", "sound WinGameClip"},
               "Next Level", "analytics Start Stage 2"),
         {"punch_impact connected", "wallet Money Add", "enemy_attack Alarm", "enemy_punch hit",
          "damage_taken Player", "block start", "super_punch start", "damage_taken Enemy"},
         {"1 Stage 1", "2 Stage 1", "1 Stage 2"}},
        {"lost",
         TapAt(1.0, Screen::Fight) + DebugKeyAt(3.0, "L") + TapAt(5.0, Screen::Retry) +
             TapAt(7.0, Screen::Fight),
         8.0,
         story({"game_state GameState_LoseGame", "menu open Lose", "analytics Fail Stage 1",
                "sound LoseGameClip"},
               "Retry", "analytics Start Stage 1"),
         {"punch_impact connected"},
         {"1 Stage 1", "3 Stage 1", "1 Stage 1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(SaveFolder());
        Play(test.script, test.seconds);
        EXPECT_EQ(MissingFromStory(test.story), "");
        const std::set<std::string> moments = MomentsOfTheFirstGame();
        for (const std::string& moment : test.fight) EXPECT_EQ(moments.count(moment), 1u) << moment;
        // What follows the next game's start depends on how its fight goes.
        std::vector<std::string> outbox = OutboxRows();
        outbox.resize(std::min(outbox.size(), test.outbox.size()));
        EXPECT_EQ(outbox, test.outbox);

        // Each win advances both indices; nothing else does.
        const auto wins = FramesOf("GameState_WinGame");
        const auto store = Store();
        EXPECT_EQ(store->GetInt(LevelKey, 1), 1 + static_cast<int>(wins.size()));
        EXPECT_EQ(store->GetInt(ContinuesLevelKey, 1), 1 + static_cast<int>(wins.size()));

        const auto healths = EnemyHealthAtEachStart();
        ASSERT_GE(healths.size(), 2u) << "a punch lands in the first level and in the one after it";
        const auto skins = Trace("skin");
        if (std::string(test.name) == "lost") {
            EXPECT_TRUE(wins.empty());
            EXPECT_TRUE(skins.empty()) << "a loss shows no skin card";
            EXPECT_EQ(healths[1], healths[0]) << "the retry fights the same stage";
            continue;
        }
        EXPECT_GT(healths[1], healths[0]) << "the next stage's enemy has more health";
        // The win itself writes the indices and the skin card's progress, in the frame the game is won.
        ASSERT_FALSE(wins.empty());
        EXPECT_EQ(
            WrittenAt(wins[0]),
            (std::vector<std::string>{FirstSkinToOpenKey, std::string(ContinuesLevelKey) + "," + LevelKey}));
        ASSERT_FALSE(skins.empty());
        EXPECT_EQ(skins[0]["frame"], wins[0]);
        EXPECT_EQ(skins[0]["progression"], 0.25);
        EXPECT_EQ(store->GetFloat(FirstSkinToOpenKey, -1.0f),
                  std::min(1.0f, 0.25f * static_cast<float>(wins.size())));
    }
}

TEST_F(CompleteGameRunTest, FocusLostInPlayPausesSilencesAndSavesAndTheGameStaysPausedUntilResumed) {
    Play(TapAt(1.0, Screen::Fight) + "2 focus lost\n3 focus gained\n" + TapAt(5.0, Screen::Resume), 7.0);

    int lost = -1, gained = -1;
    for (const auto& line : Trace("input")) {
        if (line["event"] == "focus_lost") lost = line["frame"];
        if (line["event"] == "focus_gained") gained = line["frame"];
    }
    ASSERT_GT(lost, 0);
    ASSERT_GT(gained, lost);
    std::vector<std::string> atLoss, atGain;
    int resumed = -1;
    for (const auto& line : Trace()) {
        const std::string type = line["type"];
        std::vector<std::string>* story = line["frame"] == lost     ? &atLoss
                                          : line["frame"] == gained ? &atGain
                                                                    : nullptr;
        if (story && type == "audio") story->push_back(line["suspended"] ? "silent" : "sound back");
        if (story && type == "action" && line["action"] == "Save") story->push_back("saved");
        if (story && type == "game_state") story->push_back(line["state"]);
        if (type == "game_state" && line["previous"] == "GameState_Pause") resumed = line["frame"];
    }
    EXPECT_EQ(atLoss, (std::vector<std::string>{"silent", "saved", "GameState_Pause"}));
    EXPECT_EQ(atGain, std::vector<std::string>{"sound back"}) << "the focus back does not resume the game";

    // Still paused until the resume button: nothing of the fight moves meanwhile.
    ASSERT_GT(resumed, gained);
    const auto buttons = Trace("button");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]["object"], "Resume");
    EXPECT_EQ(buttons[0]["frame"], resumed);
    for (const char* fight : {"enemy_attack", "damage_taken", "fighter_state", "punch"}) {
        for (const auto& line : Trace(fight)) {
            EXPECT_FALSE(line["frame"] > lost && line["frame"] < resumed) << line.dump();
        }
    }
}

// The shop on the win page after a short fight in which the enemy has hit the player and the player's
// punches have spent stamina. The player's own health and stamina are read from its objects.
TEST_F(CompleteGameRunTest,
       TheShopRefusesWithoutTheMoneyAndAPurchaseRaisesTheUpgradeTakesThePriceAndRefills) {
    struct Case {
        const char* button;
        const char* asset;
        int money;
        const char* key;
    };
    const Case cases[] = {
        {Screen::ShopHealth, "Health", 0, "UpgradeValue_Store_KeyHealthPlayerMaxHealth"},
        {Screen::ShopHealth, "Health", 1000, "UpgradeValue_Store_KeyHealthPlayerMaxHealth"},
        {Screen::ShopStamina, "Stamina", 1000, "UpgradeValue_Store_KeyStaminaPlayerMaxStamina"},
    };
    constexpr double Purchase = 7.0;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.asset) + " with " + std::to_string(test.money));
        std::filesystem::remove_all(SaveFolder());
        {
            auto store = Store();
            store->SetInt(MoneyKey, test.money);
            ASSERT_TRUE(store->Save());
        }
        std::string script = TapAt(1.0, Screen::Fight);
        // Fast enough to overheat the gauge, which is then still cooling at the purchase.
        for (double at = 3.0; at < 6.0; at += 0.12) script += TapAt(at, Screen::Fight);
        auto runner = Start(script + DebugKeyAt(6.0, "W") + TapAt(Purchase, test.button));
        StepUntil(*runner, Purchase - 0.01);
        auto* player = Engine::FindObjectOfType<Fendra::Player::PlayerController>();
        ASSERT_NE(player, nullptr);
        const Fendra::FightingSystem::Health& health = *player->GetHealth();
        const Fendra::Player::PlayerStamina& stamina = *player->Stamina();
        const float healthBefore = health.CurrentHealth();
        ASSERT_LT(healthBefore, health.maxHealth) << "the enemy has hit the player";
        ASSERT_LT(stamina.CurrentStamina(), stamina.maxStamina) << "the punches have spent stamina";
        StepUntil(*runner, Purchase + 0.1);

        const auto upgrades = Trace("upgrade");
        ASSERT_EQ(upgrades.size(), 1u);
        EXPECT_EQ(upgrades[0]["asset"], test.asset);
        const int price = upgrades[0]["cost"];
        std::vector<std::string> haptics;
        for (const auto& line : Trace("haptic"))
            haptics.push_back(line["preset"].get<std::string>() + (line["played"] ? "" : " (silent)"));
        if (test.money < price) {
            EXPECT_EQ(upgrades[0]["result"], "no_money");
            const auto shown = Trace("notification");
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]["text"], "No Enough Money");
            EXPECT_EQ(haptics, std::vector<std::string>{"Warning"});
            EXPECT_EQ(health.CurrentHealth(), healthBefore);
        } else {
            EXPECT_EQ(upgrades[0]["result"], "bought");
            EXPECT_EQ(upgrades[0]["level"], 1);
            EXPECT_EQ(haptics, std::vector<std::string>{"LightImpact"});
            // The raised upgrade is the new maximum, and the gauge it feeds is full to it.
            if (std::string(test.asset) == "Health") {
                EXPECT_EQ(health.maxHealth, player->healthUpgradeValue->GetValue());
                EXPECT_EQ(health.CurrentHealth(), health.maxHealth);
            } else {
                EXPECT_EQ(stamina.maxStamina, player->staminaUpgradeValue->GetValue());
                EXPECT_EQ(stamina.CurrentStamina(), stamina.maxStamina);
            }
        }
        // The coins the punches earned are the wallet's until a save; a purchase pays from them and saves.
        const nlohmann::json lastPayment = Trace("wallet").back();
        runner.reset();
        const auto store = Store();
        const bool bought = test.money >= price;
        EXPECT_EQ(store->GetInt(test.key, 0), bought ? 1 : 0) << "written at once";
        if (bought) {
            EXPECT_EQ(lastPayment["operation"], "Remove");
            EXPECT_EQ(lastPayment["amount"], price);
            EXPECT_EQ(store->GetInt(MoneyKey, -1), lastPayment["current"].get<int>()) << "paid at once";
        } else {
            EXPECT_EQ(store->GetInt(MoneyKey, -1), test.money);
        }
    }
}

// The card's four showings and their saved progress are MetaProgressionRunTest's; here, the hands.
TEST_F(CompleteGameRunTest, FourWinsOpenTheNextHandSkinAndTheLevelAfterTheFourthWearsIt) {
    std::string script;
    for (int win = 0; win < 4; ++win) {
        const double at = 1.0 + 3.0 * win;
        script += TapAt(at, Screen::Fight) + DebugKeyAt(at + 0.5, "W") + TapAt(at + 1.5, Screen::NextLevel);
    }
    auto runner = Start(script);
    const auto worn = [&] {
        const auto* player = Engine::FindObjectOfType<Fendra::Player::PlayerController>();
        const Engine::GameObject* right = player && player->rightHand ? player->rightHand->Skin() : nullptr;
        const Engine::GameObject* left = player && player->leftHand ? player->leftHand->Skin() : nullptr;
        return (right ? right->Name() : "bare") + "/" + (left ? left->Name() : "bare");
    };
    std::vector<std::string> levels;
    for (int level = 0; level < 5; ++level) {
        StepUntil(*runner, 0.9 + 3.0 * level);
        levels.push_back(worn());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"Classic/Classic", "Classic/Classic", "Classic/Classic",
                                                "Classic/Classic", "Ocean/Ocean"}));
}

} // namespace
