#pragma once
// Tween nodes of alpha and colour: a canvas group's alpha, an interface graphic's colour, and the colour
// of a scene object's renderer.

#include "animgraph/core/NodeTarget.h"
#include "animgraph/core/TweenData.h"
#include "engine/EngineFwd.h"

#include <glm/vec4.hpp>

namespace Kinetra::Animations {

class CanvasGroupFadeTween final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::CanvasGroup> target;
    float from = 0.0f; // 0..1
    float to = 1.0f;   // 0..1

    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Canvas Group Fade"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Fade.png"; }
    std::string_view Kind() const override { return "CanvasGroupFadeTween"; }
    std::string_view InspectorHeader() const override { return "Fade Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

class GraphicColorTween final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::Graphic> target;
    glm::vec4 from{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 to{1.0f, 0.0f, 0.0f, 1.0f};

    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Graphic Color"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Color.png"; }
    std::string_view Kind() const override { return "GraphicColorTween"; }
    std::string_view InspectorHeader() const override { return "Graphic Color Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

// The engine draws scene objects with mesh renderers, so this kind colours a mesh renderer's material;
// the colour's alpha is kept in the node but meshes are opaque.
class SpriteRendererColorTween final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::MeshRenderer> target;
    glm::vec4 from{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 to{1.0f, 0.0f, 0.0f, 1.0f};

    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Sprite Color"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Color.png"; }
    std::string_view Kind() const override { return "SpriteRendererColorTween"; }
    std::string_view InspectorHeader() const override { return "SpriteRenderer Color Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;
};

} // namespace Kinetra::Animations
