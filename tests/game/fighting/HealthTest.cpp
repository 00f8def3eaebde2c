/*
 * Checks how health takes damage, heals, dies and announces it, and how fighter states keep time.
 * Make builds an object with a health and a listener, and both the direct events and the object's
 * messages go into one journal, so their relative order can be compared. Tests clear the journal
 * after the setup they do not want to see. The last test leaves health aside and drives a state
 * machine directly while it changes the time scale.
 */
#include "game/fighting/Health.h"

#include "game/fighting/states/Fighter_BaseState.h"
#include "tests/support/RuntimeFixture.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::FightingSystem::DamageData;
using Fendra::FightingSystem::DamageResultData;
using Fendra::FightingSystem::Health;

// Journals the health's events and the two messages its object receives.
class HealthTest : public Fendra::Testing::RuntimeFixture {
protected:
    // Handlers and starting values are set inside the scene callback, early enough for the first
    // announcement at creation to be journalled. A second call loads a new scene and replaces the
    // health, so a reference from an earlier call must not be used again.
    Health& Make(float initHealth, float maxHealth = 100.0f) {
        LoadScene("Main", [&](Engine::Scene& scene) {
            Engine::GameObject& fighter = scene.CreateGameObject("Fighter");
            // A plain component on the same object serves as the receiver of the messages.
            auto& listener = fighter.AddComponent<Engine::Component>();
            listener.RegisterMessage(Health::DieMessage,
                                     [this](const std::any&) { journal.push_back("die message"); });
            // The argument arrives as std::any, and the cast throws unless it holds exactly a
            // DamageResultData.
            listener.RegisterMessage(Health::DamageMessage, [this](const std::any& argument) {
                journal.push_back(
                    "damage message " +
                    std::to_string(std::any_cast<DamageResultData>(argument).ActualDamageAmount));
            });
            health = &fighter.AddComponent<Health>();
            health->initHealth = initHealth;
            health->maxHealth = maxHealth;
            // std::to_string writes six decimals, which is why the journal reads "health
            // 0.000000".
            health->OnCurrentHealthChanged.Subscribe(
                [this](float value) { journal.push_back("health " + std::to_string(value)); });
            health->OnDie.Subscribe([this] { journal.push_back("die"); });
            health->OnDamage.Subscribe([this](const DamageResultData& result) {
                journal.push_back("damage " + std::to_string(result.ActualDamageAmount));
            });
        });
        return *health;
    }

    std::vector<std::string> journal;
    Health* health = nullptr;
};

TEST_F(HealthTest, AKillingHitAnnouncesInOrderAndTakesOnlyWhatWasLeft) {
    Health& target = Make(30.0f);
    journal.clear();
    // A hit of 50 on 30 health reports 30, the amount really taken.
    const DamageResultData result = target.Damage({.DamageAmount = 50.0f, .Stun = true});
    EXPECT_EQ(result.ActualDamageAmount, 30.0f);
    EXPECT_TRUE(result.IsTargetDead);
    EXPECT_TRUE(result.DamageData.Stun);
    // The health is already 0 when the death is told, the death comes before the damage, and in
    // each pair the message precedes the event.
    EXPECT_EQ(journal, (std::vector<std::string>{"health 0.000000", "die message", "die",
                                                 "damage message 30.000000", "damage 30.000000"}));
}

TEST_F(HealthTest, DeathIsFinal) {
    Health& target = Make(10.0f);
    // A hit of exactly what is left is enough to kill.
    target.Damage({.DamageAmount = 10.0f});
    journal.clear();
    const DamageResultData again = target.Damage({.DamageAmount = 5.0f});
    EXPECT_EQ(again.ActualDamageAmount, 0.0f);
    EXPECT_TRUE(again.IsTargetDead);
    // On a dead target the new maximum is stored, but neither setter raises the health or
    // announces anything. Only the second hit is journalled, with an amount of 0.
    target.SetMaxHealth(200.0f);
    target.SetCurrentHealth(50.0f);
    EXPECT_EQ(target.CurrentHealth(), 0.0f);
    EXPECT_FALSE(target.IsAlive());
    EXPECT_EQ(target.maxHealth, 200.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"damage message 0.000000", "damage 0.000000"}));
}

TEST_F(HealthTest, ANegativeHitHealsUpToTheMaximum) {
    Health& target = Make(100.0f);
    target.Damage({.DamageAmount = 40.0f});
    // The health is 60 here, and 60 + 70 is cut to 100. The result still reports the full -70, not
    // the 40 gained.
    const DamageResultData heal = target.Damage({.DamageAmount = -70.0f});
    EXPECT_EQ(heal.ActualDamageAmount, -70.0f);
    EXPECT_EQ(target.CurrentHealth(), 100.0f);
}

struct Creation {
    float initHealth;
    float maxHealth;
    float expectedHealth;
    bool alive;
};

TEST_F(HealthTest, CreationClampsTheInitialHealthAndNoneAtAllIsDeath) {
    // 150 is cut down to the maximum of 100 and -5 is raised to 0; a start at 0 counts as dead.
    const Creation cases[] = {{100.0f, 100.0f, 100.0f, true},
                              {150.0f, 100.0f, 100.0f, true},
                              {0.0f, 100.0f, 0.0f, false},
                              {-5.0f, 100.0f, 0.0f, false}};
    for (const Creation& creation : cases) {
        // Adds the starting health to a failure message, so the failing row can be told.
        SCOPED_TRACE(creation.initHealth);
        journal.clear();
        Health& target = Make(creation.initHealth, creation.maxHealth);
        EXPECT_EQ(target.CurrentHealth(), creation.expectedHealth);
        EXPECT_EQ(target.IsAlive(), creation.alive);
        const bool announcedDeath = std::find(journal.begin(), journal.end(), "die") != journal.end();
        EXPECT_EQ(announcedDeath, !creation.alive);
    }
}

TEST_F(HealthTest, SettingTheMaximumSetsTheHealthToItAndZeroKills) {
    Health& target = Make(100.0f);
    target.Damage({.DamageAmount = 60.0f});
    // The health is 40 at this point and jumps to 150: a new maximum replaces the current health,
    // whether that raises or lowers it.
    target.SetMaxHealth(150.0f);
    EXPECT_EQ(target.CurrentHealth(), 150.0f);
    target.SetMaxHealth(80.0f);
    EXPECT_EQ(target.CurrentHealth(), 80.0f);
    EXPECT_FLOAT_EQ(target.GetHealthRatio(), 1.0f);
    journal.clear();
    target.SetCurrentHealth(80.0f);
    target.SetCurrentHealth(80.0f);
    EXPECT_EQ(journal.size(), 2u) << "every assignment is announced, changed or not";
    // With a maximum of 0 the ratio must come out as 0, not as the NaN of 0 / 0.
    target.SetMaxHealth(0.0f);
    EXPECT_FALSE(target.IsAlive());
    EXPECT_EQ(target.GetHealthRatio(), 0.0f);
}

class FighterStateTest : public Fendra::Testing::RuntimeFixture {};

TEST_F(FighterStateTest, StatesRunOnGameTimeAndTheMachineDoesNotReenterTheCurrentOne) {
    using Fendra::FightingSystem::States::Fighter_BaseState;
    using Fendra::FightingSystem::States::Fighter_IdleState;
    Fighter_IdleState* idle = nullptr;
    Fighter_BaseState* other = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) {
        Engine::GameObject& fighter = scene.CreateGameObject("Fighter");
        idle = &fighter.AddComponent<Fighter_IdleState>();
        // A second state of the same type, so that "same state" is judged by object and not by
        // type.
        other = &fighter.AddComponent<Fighter_IdleState>();
    });
    Fighter_BaseState::Machine machine;
    ASSERT_EQ(machine.TrySetNewState(idle), Fighter_BaseState::Machine::SetStateResultType::Successful);
    EXPECT_TRUE(idle->IsInitialized());
    EXPECT_EQ(idle->Fighter(), nullptr) << "the machine initialises without a fighter";
    int entries = 0;
    // Subscribed after the first entry, so a count above zero could come only from entering again.
    idle->OnEnterEvent().Subscribe([&] { ++entries; });
    const float enteredAt = idle->EnterAt();
    RunFrames(30);
    EXPECT_EQ(machine.TrySetNewState(idle), Fighter_BaseState::Machine::SetStateResultType::SameState);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(idle->EnterAt(), enteredAt);

    // The time scale is global, so it is put back to 1 before time is needed again.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_NEAR(idle->GetTimeSinceEnter(), 0.5f, 0.02f) << "game time stops with the time scale";
    Engine::Time::SetTimeScale(1.0f);
    machine.TrySetNewState(other);
    // Idle was entered, ran 30 frames (0.5 s), stood still, and was left. Another 0.5 s gives 1.0
    // since its entry and 0.5 since its exit.
    RunFrames(30);
    EXPECT_NEAR(idle->GetTimeSinceEnter(), 1.0f, 0.02f) << "measured from the last entry once left";
    EXPECT_NEAR(idle->GetTimeSinceExit(), 0.5f, 0.02f);
}

} // namespace
