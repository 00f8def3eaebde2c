// The camera shake: around where the camera stands, back to exactly there however the shake ends, and
// together with game code that moves the camera meanwhile.

#include "engine/feedback/CameraShake.h"

#include "engine/time/Time.h"
#include "tests/engine/feedback/FeedbackFixture.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Engine::CameraShake;
using Fendra::Testing::CameraStart;
using Fendra::Testing::Exactly;
using Fendra::Testing::Text;

// The tests' timings rest on the one-second duration: shorter advances leave the shake running,
// longer ones end it.
constexpr Engine::CameraShakeSettings Shake{
    .amplitude = {0.2f, 0.3f, 0.1f}, .frequency = 3.0f, .duration = 1.0f};
// The farthest the camera can get when all three axes peak at once, about 0.374 for these
// amplitudes, plus a little for rounding.
const float Reach = glm::length(Shake.amplitude) + 1e-5f;

class ShakeFeedbackTest : public Fendra::Testing::FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // Comes after the base SetUp, since it uses the fixture's player.
        player->Add<CameraShake>(Shake);
    }

    // Runs `frames` frames, each checking that the camera is within the shake's reach of `centre`;
    // returns how far from it the camera got.
    float Watch(int frames, const std::function<glm::vec3()>& centre) {
        // The centre is a function, asked again after each frame, because in the rig tests it
        // moves along with the camera. The farthest distance is returned so that callers can also
        // demand that the camera shook at all.
        float farthest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, FrameStep);
            const float distance = glm::distance(CameraPosition(), centre());
            EXPECT_LE(distance, Reach) << "frame " << i << " at " << Text(CameraPosition());
            farthest = std::max(farthest, distance);
        }
        return farthest;
    }
};

TEST_F(ShakeFeedbackTest, ShakesAroundWhereTheCameraStandsAndPutsItBackExactly) {
    player->Play();
    // Seven frames leave the shake still playing; the further 0.25 seconds end it, and the camera
    // must then stand exactly at its start, not merely close to it.
    const float farthest = Watch(7, [] { return CameraStart; });
    EXPECT_GT(farthest, 0.1f);
    EXPECT_TRUE(player->IsPlaying());
    Advance(0.25);
    EXPECT_TRUE(Exactly(CameraPosition(), CameraStart));
    EXPECT_FALSE(player->IsPlaying());
}

TEST(ShakeFeedbackOffsetTest, DiesAwayWithinTheAmplitude) {
    // At the full duration the offset is exactly zero, not just small.
    EXPECT_EQ(Engine::ShakeOffset(Shake, Shake.duration), glm::vec3(0.0f));
    for (float seconds = 0.0f; seconds < Shake.duration; seconds += 0.05f) {
        const glm::vec3 offset = Engine::ShakeOffset(Shake, seconds);
        // The limit shrinks in a straight line with time: halfway through, it is (0.1, 0.15,
        // 0.05), half the amplitude on each axis.
        const glm::vec3 envelope = Shake.amplitude * (1.0f - seconds / Shake.duration) + 1e-6f;
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(offset), envelope)))
            << seconds << ": " << Text(offset);
    }
}

struct Interruption {
    const char* name;
    std::function<void(Engine::FeedbackPlayer&)> interrupt;
};

const Interruption Interruptions[] = {
    {"PlayedAgain", [](Engine::FeedbackPlayer& player) { player.Play(); }},
    {"PlayedOverAndOver",
     [](Engine::FeedbackPlayer& player) {
         // Ten restarts 0.125 seconds apart, each while the last shake may still hold the camera
         // off its place. Taking that displaced position as the new centre would let the error
         // grow with each round.
         for (int i = 0; i < 10; ++i) {
             player.Play();
             Engine::Runtime::Current().Tick(0.125);
         }
     }},
    {"Stopped", [](Engine::FeedbackPlayer& player) { player.Stop(); }},
    {"Disabled", [](Engine::FeedbackPlayer& player) { player.SetEnabled(false); }},
    {"Deactivated", [](Engine::FeedbackPlayer& player) { player.GetGameObject().SetActive(false); }},
    {"Destroyed", [](Engine::FeedbackPlayer& player) { Engine::Destroy(player.GetGameObject()); }},
};

// GoogleTest finds this by argument lookup and prints the name for the parameter instead of its
// raw bytes.
void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

class ShakeFeedbackEndingTest : public ShakeFeedbackTest,
                                public ::testing::WithParamInterface<Interruption> {};

TEST_P(ShakeFeedbackEndingTest, LeavesTheCameraExactlyWhereItStood) {
    player->Play();
    Advance(0.375);
    // Makes sure the camera is displaced at the moment of the interruption; otherwise its return
    // would prove nothing.
    ASSERT_NE(CameraPosition(), CameraStart);
    GetParam().interrupt(*player);
    // Watches the camera and not the player, which one of the cases has destroyed. Twelve frames
    // are also enough for a shake begun again to run out.
    const float farthest = Watch(12, [] { return CameraStart; });
    EXPECT_LE(farthest, Reach) << "a shake begun again starts over rather than adding to the last";
    EXPECT_TRUE(Exactly(CameraPosition(), CameraStart));
}

// The names become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Endings, ShakeFeedbackEndingTest, ::testing::ValuesIn(Interruptions),
                         [](const auto& info) { return info.param.name; });

// Game code that moves the camera a step every frame: placing it afresh in LateUpdate, as a follow camera
// does, or pushing it on from wherever it is in Update.
class CameraRig : public Engine::Component {
public:
    static constexpr glm::vec3 Step{0.05f, 0.0f, 0.02f};

    explicit CameraRig(bool placesInLateUpdate) : _placesInLateUpdate(placesInLateUpdate) {}

    void Update() override {
        if (_placesInLateUpdate) return;
        ++frames;
        // Builds on the position it reads, so a shake offset still in place at this point would
        // become part of the camera's path for good.
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Step);
    }
    void LateUpdate() override {
        if (!_placesInLateUpdate) return;
        ++frames;
        GetTransform().SetLocalPosition(Placement());
    }
    // Where the camera belongs without the shake, worked out from the frame count: after 8 frames
    // it is the start plus (0.4, 0, 0.16).
    glm::vec3 Placement() const { return CameraStart + Step * static_cast<float>(frames); }

    int frames = 0;

private:
    bool _placesInLateUpdate;
};

class ShakeFeedbackRigTest : public ShakeFeedbackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShakeFeedbackRigTest, GameCodeMovingTheCameraKeepsItsMotionAndTheShakeAddsToIt) {
    auto& rig = camera->GetGameObject().AddComponent<CameraRig>(GetParam());
    // Moves the camera one step before the shake begins, so its centre already differs from the
    // start position.
    RunFrames(1, FrameStep);
    player->Play();
    const float farthest = Watch(7, [&] { return rig.Placement(); });
    EXPECT_GT(farthest, 0.1f) << "the camera shakes around where the game puts it";
    Advance(0.25);
    // Placing the camera afresh uses this very expression, so the result must match exactly.
    // Pushing adds the step frame by frame, which rounds differently from one multiplication and
    // needs a tolerance.
    if (GetParam()) {
        EXPECT_TRUE(Exactly(CameraPosition(), rig.Placement()));
    } else {
        const glm::vec3 expected = rig.Placement();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(CameraPosition()[axis], expected[axis], 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rigs, ShakeFeedbackRigTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "PlacedInLateUpdate" : "PushedInUpdate";
});

TEST_F(ShakeFeedbackTest, APausedGameHoldsTheShakeWhereItIs) {
    player->Play();
    Advance(0.25);
    const glm::vec3 held = CameraPosition();
    Engine::Time::SetTimeScale(0.0f);
    // Twice the shake's length passes while the time scale is zero, yet it neither moves nor ends;
    // with the scale back at 1, the rest of it plays out.
    Advance(2.0);
    EXPECT_TRUE(Exactly(CameraPosition(), held));
    EXPECT_TRUE(player->IsPlaying());
    Engine::Time::SetTimeScale(1.0f);
    Advance(1.0);
    EXPECT_TRUE(Exactly(CameraPosition(), CameraStart));
}

TEST_F(ShakeFeedbackTest, ShakesLaidOverOneAnotherComeOffExactly) {
    // The delay starts the second shake while the first has already displaced the camera. If each
    // put back the position it found at its own start, the second would restore a displaced one,
    // so the offsets have to come off separately.
    player->Add<CameraShake>(Engine::CameraShakeSettings{.amplitude = {0.1f, 0.0f, 0.4f}, .frequency = 7.0f})
        .SetDelay(0.25f);
    player->Play();
    Advance(0.5);
    EXPECT_NE(CameraPosition(), CameraStart);
    Advance(1.0);
    EXPECT_TRUE(Exactly(CameraPosition(), CameraStart));
}

} // namespace
