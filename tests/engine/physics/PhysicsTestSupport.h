#pragma once
// An active, empty scene to place colliders and controllers in; a component that walks and falls, moving
// its object's controller once a frame as a fighter does; one that keeps the contacts it hears of.

#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <functional>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Fendra::Testing {

class GravityWalker : public Engine::Component {
public:
    glm::vec3 walkVelocity{0.0f};
    float gravity = 20.0f;

    void Update() override {
        auto* controller = GetComponent<Engine::CharacterController>();
        if (!controller) return;
        const float deltaTime = Engine::Time::DeltaTime();
        // On the ground a frame's worth of gravity still presses down, keeping the controller grounded.
        _fallSpeed = (controller->IsGrounded() ? 0.0f : _fallSpeed) + gravity * deltaTime;
        controller->Move((walkVelocity - glm::vec3(0.0f, _fallSpeed, 0.0f)) * deltaTime);
    }

private:
    float _fallSpeed = 0.0f;
};

class HitRecorder : public Engine::Component, public Engine::IControllerColliderHitHandler {
public:
    std::vector<Engine::ControllerColliderHit> hits;
    // Runs after the hit is kept.
    std::function<void(const Engine::ControllerColliderHit&)> onHit;

    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override {
        hits.push_back(hit);
        if (onHit) onHit(hit);
    }

    bool Touched(const Engine::GameObject& object) const {
        for (const auto& hit : hits) {
            if (hit.gameObject == &object) return true;
        }
        return false;
    }
};

class PhysicsFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        scene = &LoadScene("Physics", [](Engine::Scene&) {});
    }

    // A live component on a new object, placed at `position`.
    template <class T, class... Args>
    T& Spawn(const std::string& name, const glm::vec3& position, Args&&... args) {
        Engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }

    // A fighter-sized controller standing on its feet at `feet`: 2 high, 0.5 wide, centred 1 up.
    Engine::CharacterController& SpawnFighter(const std::string& name, const glm::vec3& feet) {
        return Spawn<Engine::CharacterController>(name, feet, 0.5f, 2.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    }

    Engine::Scene* scene = nullptr;
};

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected,
                                       float tolerance = 1e-3f) {
    const glm::vec3 miss = glm::abs(actual - expected);
    if (miss.x <= tolerance && miss.y <= tolerance && miss.z <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace Fendra::Testing
