#pragma once
// The order opaque meshes are drawn in. Nearest first lets the depth test spare the shading of what
// they hide, which a software rasteriser pays for in full; one instanced draw for every mesh of a kind
// (shape, shader and handedness) spares the cost of each draw. Both are had by going nearest first in
// bands of distance, each twice as deep as the one before, and drawing each kind once in a band.
// A mesh counts as far as the far side of the sphere that holds it, so that what is large and reaches
// far back (the ground, the hills) comes after what stands on it, though its middle be nearer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine::Backend {

// Everything nearer than this is in the first band.
inline constexpr float FirstBandDepth = 0.5f;

inline int DistanceBand(float distance) {
    int exponent = 0;
    std::frexp(distance / FirstBandDepth, &exponent);
    return std::max(exponent, 0);
}

inline float FarSide(float distance, float boundingRadius) { return distance + boundingRadius; }

// Sorts items that carry a `band`, a `kind` and a `distance`: by band, nearest first; in a band, by
// kind; in a kind, nearest first. Items of one band and kind then lie side by side, for one draw.
template <class Item>
void SortForDrawing(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.distance < b.distance;
    });
}

} // namespace Engine::Backend
