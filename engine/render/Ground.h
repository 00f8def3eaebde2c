#pragma once
// Arenas put their floor on the plane y = GroundHeight: blob shadows lie on it and particles bounce
// off it, without a physics query. Markings painted on the floor keep within 0.01 above it, where
// blob shadows still cover them.

namespace Engine {

inline constexpr float GroundHeight = 0.0f;

} // namespace Engine
