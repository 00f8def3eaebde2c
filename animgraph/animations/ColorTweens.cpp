#include "animgraph/animations/ColorTweens.h"

#include "animgraph/core/NodeFields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Kinetra::Animations {
namespace {

glm::vec4 MeshColor(const Engine::MeshRenderer& renderer) { return {renderer.GetMaterial().color, 1.0f}; }
// The material stores three channels, so alpha is dropped here and MeshColor reports it as 1:
// writing (1, 0, 0, 0.5) reads back as (1, 0, 0, 1).
void SetMeshColor(Engine::MeshRenderer& renderer, const glm::vec4& color) {
    renderer.GetMaterial().color = glm::vec3(color);
}

} // namespace

Engine::Tween CanvasGroupFadeTween::Animate() {
    return WithCommonSettings(
        Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(*target, to,
                                                                                           duration),
        from);
}

void CanvasGroupFadeTween::OnStartPlay() {
    if (setFromOnPlay && target) target->SetAlpha(from);
}

// The base's fields come first; the quoted names are the persisted keys, so renaming one cuts it
// off from saved graphs.
void CanvasGroupFadeTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("to", to);
}

Engine::Tween GraphicColorTween::Animate() {
    return WithCommonSettings(
        Engine::TweenProperty<&Engine::Graphic::Color, &Engine::Graphic::SetColor>(*target, to, duration),
        from);
}

void GraphicColorTween::OnStartPlay() {
    if (setFromOnPlay && target) target->SetColor(from);
}

void GraphicColorTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("to", to);
}

Engine::Tween SpriteRendererColorTween::Animate() {
    return WithCommonSettings(Engine::TweenProperty<&MeshColor, &SetMeshColor>(*target, to, duration), from);
}

void SpriteRendererColorTween::OnStartPlay() {
    if (setFromOnPlay && target) SetMeshColor(*target, from);
}

void SpriteRendererColorTween::VisitFields(Core::NodeFieldVisitor& fields) {
    TweenData::VisitFields(fields);
    fields.Field("from", from);
    fields.Field("to", to);
}

} // namespace Kinetra::Animations
