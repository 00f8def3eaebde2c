#pragma once
// How many segments a round shape is drawn with: the fewest whose silhouette strays less than about half
// a pixel from the finest, judged by the radius of the shape's curve on the screen. A circle of r pixels
// drawn with n segments strays r (1 - cos(pi / n)) inside it, so a glove filling a fifth of a phone's
// width needs every segment and a far lantern a quarter of them.

#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cstddef>
#include <glm/vec3.hpp>

namespace Engine::Backend {

// Round shapes are uploaded at each of these numbers of segments, the shapes' own first; each a
// multiple of four, since each of a capsule's caps takes a quarter of them from pole to equator.
inline constexpr std::array<int, 7> DetailSegments{PrimitiveSegments, 28, 24, 20, 16, 12, 8};

// In pixels: what a silhouette may stray from the finest one.
inline constexpr float SilhouetteError = 0.5f;

// The radius of the shape's curved silhouette, in the units of `scale` (the shape's scale along its own
// axes): a cylinder's round side, a capsule's or a sphere's widest bulge. 0 for the flat-faced shapes.
float CurveRadius(PrimitiveShape shape, const glm::vec3& scale);

// Where in DetailSegments a curve of `radiusPixels` is drawn, straying less than `error` pixels.
std::size_t DetailLevel(float radiusPixels, float error = SilhouetteError);

} // namespace Engine::Backend
