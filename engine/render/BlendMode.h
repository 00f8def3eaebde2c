#pragma once
// How a surface's colour meets what is already on the screen. Opaque surfaces hide what is behind
// them and are drawn first, nearest first; blended ones are drawn over them without hiding anything
// behind: Alpha mixes by the surface's opacity, farthest first, and Additive adds its colour scaled by
// its opacity, in any order, which makes sparks and glows brighten whatever they cross.

namespace Engine {

enum class BlendMode { Opaque, Alpha, Additive };

} // namespace Engine
