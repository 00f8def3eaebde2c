// The first-time hints over the fight, in the game's own build of the fight's display: each shows once,
// at its moment, is saved as seen the moment it shows, and never shows once seen.

#include "game/ui/FirstTimeHints.h"

#include "engine/assets/Resources.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "game/enemy/EnemyWarningEffect.h"
#include "game/player/PlayerInputs.h"
#include "game/scenes/FightHud.h"
#include "game/ui/PerfectClick.h"
#include "tests/game/enemy/EnemyFixture.h"
#include "tests/support/SaveCommits.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::UI::FirstTimeHints;
using Vantor::Modules::SaveValueSystem::SaveValueBool;

constexpr const char* SeenValues[] = {"TapToPunchHint", "DodgeHint", "TimingZoneHint"};

class FirstTimeHintsTest : public Fendra::Testing::EnemyFixture {
protected:
    // Builds the fight's display over a store holding `seenBefore` hints as seen.
    void BuildWithSeen(const std::vector<std::string>& seenBefore) {
        for (const std::string& name : seenBefore) store.SetBool(Key(name), true);
        // The framework's saved-value service loads them at its set-up; this scene has none.
        for (const char* name : SeenValues) Engine::Resources::Load<SaveValueBool>(name)->Setup();
        written = Fendra::Testing::KeysWrittenBy(store, [this] {
            Build([this](Engine::Scene& scene) {
                callToAction = &scene.CreateGameObject("Call To Action");
                Fendra::Scenes::BuildFightHud(scene, *fight, *player, *enemy, *inputs, callToAction);
            });
            Step();
        });
        hints = Engine::FindObjectOfType<FirstTimeHints>();
        ASSERT_NE(hints, nullptr);
    }

    static std::string Key(const std::string& name) {
        return "SaveItemKeyBool" + Engine::Resources::Load<SaveValueBool>(name)->ItemID();
    }

    std::vector<std::string> HintsTraced() const {
        std::vector<std::string> texts;
        for (const auto& line : trace.Lines("hint")) texts.push_back(line["text"]);
        return texts;
    }

    // Plays the fight until the enemy has thrown two warned punches and two super punches.
    void FightThroughTwoOfEach() {
        ASSERT_TRUE(RunUntil([&] { return trace.Lines("super_punch").size() >= 8; }, 1800));
    }

    FirstTimeHints* hints = nullptr;
    // The start page's call to action, whose place the tap hint takes.
    Engine::GameObject* callToAction = nullptr;
    // The keys the building of the scene and its first frame saved.
    std::vector<std::string> written;
};

TEST_F(FirstTimeHintsTest, EachHintShowsOnceAtItsMomentSavedAtOnceThenHides) {
    BuildWithSeen({});
    EXPECT_EQ(written, std::vector<std::string>{Key("TapToPunchHint")}) << "saved the moment it shows";
    EXPECT_TRUE(hints->tapToPunch.view->ActiveSelf()) << "before the first tap";
    EXPECT_FALSE(callToAction->ActiveSelf()) << "one call to action at a time";
    EXPECT_FALSE(hints->dodge.view->ActiveSelf());
    RunFrames(120);
    EXPECT_TRUE(hints->tapToPunch.view->ActiveSelf()) << "it waits for the tap it teaches";
    ASSERT_TRUE(game->StartGame());
    EXPECT_FALSE(hints->tapToPunch.view->ActiveSelf()) << "gone at the first tap";
    EXPECT_TRUE(callToAction->ActiveSelf()) << "back for the next start";

    written.clear();
    auto commits = store.OnCommitted.SubscribeScoped([&](const Engine::SaveCommit& commit) {
        written.insert(written.end(), commit.writtenKeys.begin(), commit.writtenKeys.end());
    });
    ASSERT_TRUE(RunUntil([&] { return hints->dodge.view->ActiveSelf(); }));
    EXPECT_EQ(EnemyAttack().CurrentAttackState(), Fendra::EnemySystem::Enemy_AttackState::AttackState::Alarm);
    EXPECT_EQ(written, std::vector<std::string>{Key("DodgeHint")});
    RunFrames(static_cast<int>(hints->showDuration * 60.0f) + 2);
    EXPECT_FALSE(hints->dodge.view->ActiveSelf()) << "shown briefly";

    ASSERT_TRUE(RunUntil([&] { return hints->timingZone.view->ActiveSelf(); }, 1200));
    EXPECT_TRUE(enemy->SuperPunch()->IsActive());
    EXPECT_EQ(written, (std::vector<std::string>{Key("DodgeHint"), Key("TimingZoneHint")}));
    Fendra::UI::PerfectClick* bar = Fendra::UI::PerfectClick::Instance();
    ASSERT_TRUE(RunUntil([&] { return bar && bar->IsWaiting(); }, 120));
    RunFrames(30);
    EXPECT_TRUE(hints->timingZone.view->ActiveSelf()) << "while the bar waits";
    bar->Click();
    EXPECT_FALSE(hints->timingZone.view->ActiveSelf()) << "gone the moment the bar is answered";

    FightThroughTwoOfEach();
    EXPECT_EQ(HintsTraced(),
              (std::vector<std::string>{"Tap to punch", "\u00ab Dodge! \u00bb", "Tap in the zone!"}))
        << "each once, though the enemy warned and super-punched again";
    for (const char* name : SeenValues) EXPECT_TRUE(store.GetBool(Key(name))) << name;
}

// The timing bar shows with no other hint over the fight: an overheat hint still up when the super punch
// winds up goes at once.
TEST_F(FirstTimeHintsTest, ASuperPunchHidesAnyOtherHintForItsTimingBar) {
    Engine::Resources::Load<SaveValueBool>("OverheatedHint")->Setup();
    BuildWithSeen({"TapToPunchHint", "DodgeHint"});
    ASSERT_TRUE(game->StartGame());
    const auto* warning = enemy->GetComponent<Fendra::EnemySystem::EnemyWarningEffect>();
    using AttackPhase = Fendra::EnemySystem::Enemy_AttackState::AttackState;
    // A super punch gives no warning: an alarm without one is the wind-up's.
    ASSERT_TRUE(RunUntil(
        [&] { return EnemyAttack().CurrentAttackState() == AttackPhase::Alarm && !warning->IsPlaying(); },
        1200));
    inputs->OnTapRefused.Invoke(Fendra::Player::TapRefusal::Overheated, glm::vec2(0.0f));
    ASSERT_TRUE(hints->overheated.view->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return hints->timingZone.view->ActiveSelf(); }, 60));
    EXPECT_FALSE(hints->overheated.view->ActiveSelf());
}

struct SeenCase {
    std::vector<std::string> seen;
    std::vector<std::string> shown;
};

class FirstTimeHintsSeenTest : public FirstTimeHintsTest, public testing::WithParamInterface<SeenCase> {};

TEST_P(FirstTimeHintsSeenTest, AHintSavedAsSeenNeverShowsAndTheOthersStillDo) {
    BuildWithSeen(GetParam().seen);
    ASSERT_TRUE(game->StartGame());
    FightThroughTwoOfEach();
    EXPECT_EQ(HintsTraced(), GetParam().shown);
    for (const FirstTimeHints::Hint* hint : {&hints->tapToPunch, &hints->dodge, &hints->timingZone})
        EXPECT_FALSE(hint->view->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(SomeSeen, FirstTimeHintsSeenTest,
                         testing::Values(SeenCase{{"TapToPunchHint", "DodgeHint", "TimingZoneHint"}, {}},
                                         SeenCase{{"DodgeHint"}, {"Tap to punch", "Tap in the zone!"}},
                                         SeenCase{{"TapToPunchHint", "TimingZoneHint"},
                                                  {"\u00ab Dodge! \u00bb"}}));

} // namespace
