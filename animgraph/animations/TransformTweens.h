#pragma once
// Tween nodes of a transform's position, rotation and scale, and of an interface rectangle's anchored
// position.

#include "animgraph/core/NodeTarget.h"
#include "animgraph/core/TweenData.h"
#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Kinetra::Animations {

// Moves an interface rectangle's anchored position (transformType RectTransform, on a rectangle), else
// the local or the world position. The start value set as the clip starts is a world position in every
// mode.
class MoveTween final : public Core::TweenData {
public:
    enum class TransformType : int {
        Transform = 0,
        RectTransform = 1,
    };

    Core::NodeTarget<Engine::Transform> target;
    TransformType transformType = TransformType::Transform;
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};
    bool local = true;

    void Initialize(Core::AnimationPlayer& player) override;
    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Move Tween"; }
    std::string GetTitleExtra() const override { return local ? " Local" : ""; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Move.png"; }
    std::string_view Kind() const override { return "MoveTween"; }
    std::string_view InspectorHeader() const override { return "Move Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
};

class RectMoveTween final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::RectTransform> target;
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};

    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Rect Move"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Move.png"; }
    std::string_view Kind() const override { return "RectMoveTween"; }
    std::string_view InspectorHeader() const override { return "Rect Move Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

// Turns to the Euler angles `to` (degrees) the shortest way round, in local or world space; the start
// value set as the clip starts is a world rotation.
class RotateTween final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::Transform> target;
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};
    bool local = true;

    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Rotate"; }
    std::string GetTitleExtra() const override { return local ? " Local" : ""; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Rotate.png"; }
    std::string_view Kind() const override { return "RotateTween"; }
    std::string_view InspectorHeader() const override { return "Rotate Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

class ScaleTween final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::Transform> target;
    glm::vec3 from{0.0f};
    glm::vec3 to{1.0f};

    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Scale"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Scale.png"; }
    std::string_view Kind() const override { return "ScaleTween"; }
    std::string_view InspectorHeader() const override { return "Scale Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

} // namespace Kinetra::Animations
