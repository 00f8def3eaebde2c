#pragma once
// Punch tween nodes: a transform's position, rotation (Euler degrees) or scale swings towards `punch`
// and back to where it was. `vibrato` sets how often it swings back, `elasticity` (0..1) how far past
// the start. They have no start value in the tween; with setFromOnPlay the target is put at `from` as
// the node is entered.

#include "animgraph/core/NodeTarget.h"
#include "animgraph/core/TweenData.h"
#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Kinetra::Animations {

class PunchTween : public Core::TweenData {
public:
    Core::NodeTarget<Engine::Transform> target;
    glm::vec3 from{0.0f};
    glm::vec3 punch{1.0f};
    int vibrato = 10;
    float elasticity = 1.0f;

    Core::NodeTargetBase& Target() override { return target; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

class PunchPositionTween final : public PunchTween {
public:
    Engine::Tween Animate() override;
    std::string GetNodeTitle() const override { return "Punch Position"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Move.png"; }
    std::string_view Kind() const override { return "PunchPositionTween"; }
    std::string_view InspectorHeader() const override { return "Punch Position Tween"; }
};

class PunchRotationTween final : public PunchTween {
public:
    Engine::Tween Animate() override;
    std::string GetNodeTitle() const override { return "Punch Rotation"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Rotate.png"; }
    std::string_view Kind() const override { return "PunchRotationTween"; }
    std::string_view InspectorHeader() const override { return "Punch Rotation Tween"; }
};

class PunchScaleTween final : public PunchTween {
public:
    PunchScaleTween() {
        from = glm::vec3(1.0f);
        punch = glm::vec3(0.1f);
    }

    Engine::Tween Animate() override;
    std::string GetNodeTitle() const override { return "Punch Scale"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Scale.png"; }
    std::string_view Kind() const override { return "PunchScaleTween"; }
    std::string_view InspectorHeader() const override { return "Punch Scale Tween"; }
};

} // namespace Kinetra::Animations
