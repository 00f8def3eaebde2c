/*
 * Kills a small fighter standing on a floor and watches its ragdoll fall, come to rest, report its
 * death and cope with bones, components or scenes going away in the middle. The fixture loads the
 * bone list from an asset and hands it to the ragdoll before any test kills it. Kill only asks for
 * the death; OnDeath follows in a later frame, and from then on the simulation moves the bones.
 * Other tests cover refused profile files and the aim that turns a living fighter's head.
 */
#include "engine/ragdoll/Ragdoll.h"

#include "engine/animation/AimRig.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/ragdoll/RagdollProfile.h"
#include "tests/support/AssetFolderTest.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TraceCapture.h"

#include <fstream>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using Engine::MuscleGroup;

// A fighter's four bones, each a child of the fighter as the game's rigs have them, standing on a
// floor and facing +z.
class RagdollTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        // The asset root is shared, and the profile tests point it at a folder of their own, so it
        // is set back before the scene loads its profile.
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
        scene = &LoadScene("Arena", [this](Engine::Scene& arena) {
            arena.CreateGameObject("Floor").AddComponent<Engine::PlaneCollider>();
            fighter = &arena.CreateGameObject("Enemy");
            for (const auto& [name, position] : std::initializer_list<std::pair<const char*, glm::vec3>>{
                     {"Torso", {0, 1.05f, 0}},
                     {"Head", {0, 1.72f, 0}},
                     {"HandLeft", {-0.32f, 1.38f, 0.32f}},
                     {"HandRight", {0.32f, 1.38f, 0.32f}}}) {
                fighter->CreateChild(name).GetTransform().SetLocalPosition(position);
            }
            ragdoll = &fighter->AddComponent<Engine::Ragdoll>();
            // The bones' names refer to children of the fighter, which is why those are created
            // first.
            ragdoll->bones = Engine::Resources::Load<Engine::RagdollProfile>("FighterRagdoll")->Bones();
        });
    }

    // Looks only at the fighter's direct children. It returns a reference and so cannot answer
    // with nothing; a wrong name throws and fails the test.
    Engine::Transform& Bone(const char* name) const {
        for (std::size_t i = 0; i < fighter->ChildCount(); ++i) {
            if (fighter->GetChild(i).Name() == name) return fighter->GetChild(i).GetTransform();
        }
        throw std::logic_error(name);
    }

    // Runs frames until the ragdoll rests, up to `seconds`; returns the time it took.
    double RunUntilResting(double seconds) {
        // If the body never rests, the result is about `seconds` or just over. Callers therefore
        // allow more time than they accept, such as 6 against a limit of 5, so that running out
        // fails their check.
        double time = 0.0;
        while (time < seconds && !ragdoll->IsResting()) {
            RunFrames(1);
            time += Frame;
        }
        return time;
    }

    Engine::Scene* scene = nullptr;
    Engine::GameObject* fighter = nullptr;
    Engine::Ragdoll* ragdoll = nullptr;
};

TEST_F(RagdollTest, AliveTheBonesAreLeftToTheAnimation) {
    // Any pose other than the starting one will do: a ragdoll that wrote to living bones would
    // change it within the 60 frames.
    Bone("Head").SetLocalPosition({0.1f, 1.7f, 0});
    RunFrames(60);
    EXPECT_EQ(Bone("Head").LocalPosition(), glm::vec3(0.1f, 1.7f, 0));
    EXPECT_FALSE(ragdoll->IsKilled());
    EXPECT_FALSE(ragdoll->IsDead());
    EXPECT_FALSE(ragdoll->IsResting());
    EXPECT_EQ(ragdoll->Muscles().size(), 4u);
    EXPECT_EQ(ragdoll->Muscles(MuscleGroup::Head).size(), 1u);
    EXPECT_EQ(ragdoll->Muscles(MuscleGroup::Arms).size(), 2u);
    EXPECT_TRUE(ragdoll->Muscles(MuscleGroup::Legs).empty()) << "this rig has no legs";
}

// Death is reported once, in the ragdoll's update after the kill and before anything has moved, and
// traced; then the body falls onto the floor, held together by its joints, and rests within seconds.
TEST_F(RagdollTest, AKilledBodyFallsLimpOntoTheFloorAndComesToRest) {
    Fendra::Testing::TraceCapture trace;
    std::vector<float> headHeightsAtDeath;
    const Engine::Subscription death =
        ragdoll->OnDeath.SubscribeScoped([&] { headHeightsAtDeath.push_back(Bone("Head").Position().y); });
    // Measured while standing, as 1.72 - 1.05 = 0.67, to serve as the length that the joint has to
    // keep during the fall.
    const float neck = glm::distance(Bone("Head").Position(), Bone("Torso").Position());

    ragdoll->Kill();
    // The second call must count for nothing: one death is reported, and the trace holds one
    // killed line.
    ragdoll->Kill();
    EXPECT_TRUE(headHeightsAtDeath.empty()) << "not inside Kill";
    RunFrames(1);
    // The listener read the head at exactly its standing height, so it ran before the simulation
    // had moved anything.
    ASSERT_THAT(headHeightsAtDeath, ::testing::ElementsAre(1.72f));
    EXPECT_TRUE(ragdoll->IsDead());

    float largestStretch = 0.0f;
    double time = 0.0;
    while (time < 8.0 && !ragdoll->IsResting()) {
        RunFrames(1);
        time += Frame;
        // Taken in each frame and kept as the largest error either way, since a joint that gives
        // during the impact may have recovered by the time the body rests.
        const float stretch = glm::distance(Bone("Head").Position(), Bone("Torso").Position()) - neck;
        largestStretch = std::max(largestStretch, std::abs(stretch));
        for (const char* name : {"Torso", "Head", "HandLeft", "HandRight"})
            ASSERT_GT(Bone(name).Position().y, -0.05f) << name << " went through the floor at " << time;
    }
    EXPECT_LT(time, 5.0) << "at rest within a few seconds";
    EXPECT_LT(Bone("Head").Position().y, 1.1f) << "slumped down onto the floor";
    EXPECT_LT(largestStretch, 0.1f) << "the neck holds";
    EXPECT_EQ(headHeightsAtDeath.size(), 1u);
    EXPECT_EQ(trace.Lines("ragdoll"),
              (std::vector<nlohmann::json>{{{"type", "ragdoll"}, {"phase", "killed"}, {"object", "Enemy"}},
                                           {{"type", "ragdoll"}, {"phase", "died"}, {"object", "Enemy"}}}));
}

// Stands in for an animator that plays on after the death, posing the head every frame.
class HeadPoser final : public Engine::Component {
public:
    Engine::Transform* head = nullptr;
    void Update() override { head->SetLocalPosition({0, 1.72f, 0}); }
};

// The poser keeps writing a head height of 1.72. Twelve frames in a row are checked after the fall
// because a frame may pass without a physics step, and the simulated pose has to win in those too.
TEST_F(RagdollTest, AnAnimationPlayingOnNeverShowsThroughTheFall) {
    fighter->AddComponent<HeadPoser>().head = &Bone("Head");
    ragdoll->Kill();
    RunFrames(120);
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1);
        EXPECT_LT(Bone("Head").Position().y, 1.2f) << "frame " << frame << ", stepped or not";
    }
}

TEST_F(RagdollTest, AHeadThrownBackAtDeathTakesTheBodyBackwards) {
    // The bodies can already be pushed while OnDeath runs, and what is set there is where the fall
    // starts from. The fighter faces +z, so this throws the head towards -z at 10 units a second.
    const Engine::Subscription death = ragdoll->OnDeath.SubscribeScoped([&] {
        for (const Engine::RagdollMuscle& muscle : ragdoll->Muscles(MuscleGroup::Head))
            muscle.Rigidbody().SetVelocity(-fighter->GetTransform().Forward() * 10.0f);
    });
    ragdoll->Kill();
    EXPECT_LT(RunUntilResting(6.0), 5.0);
    EXPECT_LT(Bone("Head").Position().z, -0.8f) << "the head lands behind where it stood";
    EXPECT_LT(Bone("Head").Position().y, 0.4f) << "lying on the floor";
}

TEST_F(RagdollTest, BonesOrTheRagdollDestroyedMidFallLeaveNothingDangling) {
    ragdoll->Kill();
    RunFrames(20);
    // Kept by value so that it outlasts the ragdoll it came from.
    Engine::RagdollRigidbody head = ragdoll->Muscles(MuscleGroup::Head).at(0).Rigidbody();
    // Shows that the handle works and the head is moving, without which the zero at the end would
    // prove nothing.
    EXPECT_NE(head.Velocity(), glm::vec3(0.0f));
    Engine::Destroy(Bone("HandLeft").GetGameObject());
    RunFrames(5);
    Engine::Destroy(*ragdoll);
    RunFrames(1);
    // With the body gone, setting a velocity does nothing and reading one gives zero.
    head.SetVelocity({0, 5, 0});
    EXPECT_EQ(head.Velocity(), glm::vec3(0.0f)) << "the handle outlives its ragdoll harmlessly";
}

TEST_F(RagdollTest, ASceneLoadedMidFallTakesTheRagdollAndItsListenersAway) {
    int deaths = 0;
    // The subscription outlives the ragdoll it listens to, so releasing it below happens after the
    // event itself has gone with its scene.
    Engine::Subscription death = ragdoll->OnDeath.SubscribeScoped([&] { ++deaths; });
    ragdoll->Kill();
    RunFrames(10);
    runtime.Scenes().AddScene("Next", [](Engine::Scene& next) {
        next.CreateGameObject("Floor").AddComponent<Engine::PlaneCollider>();
    });
    runtime.Scenes().LoadScene("Next");
    RunFrames(30);
    death.Release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RagdollTest, ABoneThatIsNotThereIsNamedAndTheRestStillFall) {
    Engine::CaptureLogSink log;
    Engine::Ragdoll& other = fighter->AddComponent<Engine::Ragdoll>();
    const auto bone = [](const char* name, const char* parent) {
        Engine::RagdollBone made;
        made.name = name;
        made.parent = parent;
        return made;
    };
    // Three bones with one fault each in the last two: Tail names no child of the fighter and is
    // dropped, while Head exists but hangs from an unlisted parent and is kept without a joint.
    // That leaves Torso and Head, two muscles.
    other.bones = {bone("Torso", ""), bone("Tail", "Torso"), bone("Head", "Neck")};
    other.Kill();
    EXPECT_TRUE(log.Contains("Ragdoll 'Enemy': no bone named 'Tail' below it"));
    EXPECT_TRUE(log.Contains("Ragdoll 'Enemy': bone 'Head' hangs from 'Neck', which is not a bone listed "
                             "before it; it falls on its own"));
    EXPECT_EQ(other.Muscles().size(), 2u);
}

class RagdollProfileTest : public Fendra::Testing::AssetFolderTest {};

// Each case breaks one rule and expects no profile at all, with an error that names the file and
// the field, including the bone's index in the list.
TEST_F(RagdollProfileTest, AProfileThatCannotBeBuiltIsRefusedNamingTheField) {
    struct Case {
        const char* bones;
        const char* error;
    };
    for (const Case& fault : {
             Case{R"([{"name": "Head", "group": "Neck"}])",
                  R"(field "bones[0].group": "Neck" is not one of)"},
             Case{R"([{"name": "Head", "parent": "Torso"}])",
                  R"(field "bones[0].parent": "Torso" is not a bone)"},
             Case{R"([{"name": "Torso"}, {"name": "Head", "mass": 0}])",
                  R"(field "bones[1].mass": must be above 0)"},
             Case{R"([{"group": "Head"}])", R"(field "bones[0].name": a bone needs a name)"},
         }) {
        SCOPED_TRACE(fault.bones);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before it is loaded.
        std::ofstream(folder.Path() / "Bad.json")
            << R"({"type": "RagdollProfile", "bones": )" << fault.bones << "}";
        Engine::Resources::SetRoot(folder.Path());
        EXPECT_EQ(Engine::Resources::Load<Engine::RagdollProfile>("Bad"), nullptr);
        EXPECT_THAT(LastError(),
                    ::testing::AllOf(::testing::HasSubstr("Bad.json"), ::testing::HasSubstr(fault.error)));
    }
}

TEST_F(RagdollTest, TheAimTurnsTheHeadToTheTargetWithinItsLimitUntilSwitchedOff) {
    Engine::GameObject& player = scene->CreateGameObject("Player");
    auto& aim = fighter->AddComponent<Engine::AimRig>();
    aim.bone = &Bone("Head");
    aim.target = &player.GetTransform();
    aim.maxAngle = 60.0f;
    struct Case {
        glm::vec3 target;
        float expectedYaw; // degrees, from +z towards +x
    };
    // The targets are at head height, so only the yaw changes. The first is 45 degrees off, within
    // the limit of 60. The second is at -90 and is held at -60. The third is straight behind,
    // where both sides are equally near, and +60 is expected.
    for (const Case& look :
         {Case{{3, 1.72f, 3}, 45.0f}, Case{{-3, 1.72f, 0}, -60.0f}, Case{{0, 1.72f, -5}, 60.0f}}) {
        player.GetTransform().SetPosition(look.target);
        RunFrames(1);
        const glm::vec3 forward = Bone("Head").Forward();
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), look.expectedYaw, 0.5f) << look.target.x;
    }
    aim.SetEnabled(false);
    // Set by hand after switching off, so that an aim still at work would turn it away again in
    // the next frame.
    Bone("Head").SetLocalRotation(glm::quat(1, 0, 0, 0));
    RunFrames(1);
    EXPECT_EQ(Bone("Head").LocalRotation(), glm::quat(1, 0, 0, 0));
}

} // namespace
