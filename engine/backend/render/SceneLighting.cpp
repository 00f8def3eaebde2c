/*
 * Copies a light's direction, ambient colours and intensity-scaled colour into plain values for
 * shading; a null light leaves the struct's defaults standing.
 */
#include "engine/backend/render/SceneLighting.h"

#include "engine/render/Light.h"

namespace Engine::Backend {

SceneLighting SceneLighting::From(const Light* light) {
    SceneLighting lighting;
    if (!light) return lighting;
    lighting.direction = light->Direction();
    lighting.color = light->Color() * light->Intensity();
    lighting.sky = light->AmbientSky();
    lighting.ground = light->AmbientGround();
    return lighting;
}

} // namespace Engine::Backend
