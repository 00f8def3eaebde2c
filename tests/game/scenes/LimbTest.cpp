// A limb spans its two ends, wherever each moves and however the fighter beneath it turns.

#include "game/scenes/Limb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/log/Debug.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

class LimbTest : public Fendra::Testing::RuntimeFixture {};

// Compares each axis within a ten-thousandth, since rotating and adding floats seldom gives exact
// matches.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(LimbTest, ItsEndsMeetTheShoulderAndTheFistAsTheyMove) {
    Engine::Transform* shoulder = nullptr;
    Engine::Transform* fist = nullptr;
    Engine::Transform* limb = nullptr;
    LoadScene("Fight", [&](Engine::Scene& scene) {
        Engine::GameObject& fighter = scene.CreateGameObject("Fighter");
        // With the fighter turned a quarter, local and world directions differ. A limb that mixed
        // the two would point the wrong way.
        fighter.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        shoulder = &fighter.CreateChild("Shoulder").GetTransform();
        fist = &fighter.CreateChild("Fist").GetTransform();
        Engine::GameObject& arm = fighter.CreateChild("Arm");
        auto& component = arm.AddComponent<Fendra::Scenes::Limb>();
        component.from = shoulder;
        component.to = fist;
        component.thickness = 0.1f;
        limb = &arm.GetTransform();
    });
    // Both reaches are 0.5 long, the second because 0.3 and 0.4 are the sides of a right triangle.
    // Between the rounds only the direction changes, so the limb has to turn again.
    for (const glm::vec3& reach : {glm::vec3(0.0f, 0.0f, 0.5f), glm::vec3(0.3f, 0.4f, 0.0f)}) {
        shoulder->SetLocalPosition({0.2f, 1.2f, 0.0f});
        fist->SetLocalPosition(shoulder->LocalPosition() + reach);
        // The limb follows its ends during a frame, so the ends are moved first and measured
        // afterwards.
        RunFrames(1);
        // The limb lies along its own y axis and reaches one scale unit each way from its centre.
        // For a span of 0.5 the y scale is 0.25, and the centre plus or minus this vector gives
        // the two ends.
        const glm::vec3 halfSpan = limb->Rotation() * glm::vec3(0.0f, limb->LocalScale().y, 0.0f);
        ExpectNear(limb->Position() - halfSpan, shoulder->Position());
        ExpectNear(limb->Position() + halfSpan, fist->Position());
        EXPECT_FLOAT_EQ(limb->LocalScale().x, 0.1f);
    }
}

// Where contracts do not abort, a limb missing an end says so and stays where it was built.
TEST_F(LimbTest, ALimbWithoutAnEndSwitchesItselfOff) {
    Engine::CaptureLogSink log;
    // The call returns the previous setting, which is put back after loading so that it does not
    // carry over into other tests.
    const bool aborting = Engine::SetContractsAbort(false);
    Fendra::Scenes::Limb* limb = nullptr;
    LoadScene("Fight", [&](Engine::Scene& scene) {
        Engine::GameObject& fighter = scene.CreateGameObject("Fighter");
        limb = &fighter.CreateChild("Arm").AddComponent<Fendra::Scenes::Limb>();
        // Only one end is given; the other stays null.
        limb->from = &fighter.CreateChild("Shoulder").GetTransform();
    });
    Engine::SetContractsAbort(aborting);
    RunFrames(1);
    EXPECT_FALSE(limb->Enabled());
    // The scale is still the one it was created with, so the limb was not stretched towards a
    // missing end.
    EXPECT_EQ(limb->GetTransform().LocalScale(), glm::vec3(1.0f));
    // One error after a load and a frame: the limb reports the problem once, not again as it runs.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

} // namespace
