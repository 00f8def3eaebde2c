#pragma once
// Slides an interface rectangle to just outside its canvas, along `direction`: with (0, 1) a centred
// element rises until its lower edge leaves the top. The target's and the canvas's sizes are measured
// once, when the player initializes, in canvas units (those of anchored positions).

#include "animgraph/core/NodeTarget.h"
#include "animgraph/core/TweenData.h"
#include "engine/EngineFwd.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Kinetra::Animations {

class SlideOutBoundsRectTransform final : public Core::TweenData {
public:
    Core::NodeTarget<Engine::RectTransform> target;
    glm::vec3 from{0.0f};
    glm::vec2 direction{0.0f, 1.0f};
    bool resetScale = true;
    bool resetRotation = true;

    // Where the slide ends.
    glm::vec3 EndPoint() const;

    void Initialize(Core::AnimationPlayer& player) override;
    Engine::Tween Animate() override;
    void OnStartPlay() override;
    Core::NodeTargetBase& Target() override { return target; }
    std::string GetNodeTitle() const override { return "Slide"; }
    std::string GetIconPath() const override { return std::string(IconsPath) + "Move.png"; }
    std::string_view Kind() const override { return "SlideOutBoundsRectTransform"; }
    std::string_view InspectorHeader() const override { return "Slide out Tween"; }
    void VisitFields(Core::NodeFieldVisitor& fields) override;

private:
    Engine::Canvas* _canvas = nullptr;
    glm::vec2 _targetSize{0.0f};
    glm::vec2 _canvasSize{0.0f};
};

} // namespace Kinetra::Animations
