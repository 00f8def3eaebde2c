#pragma once
// A set of the 32 object layers, for choosing what a query or a controller touches. Layer numbers
// outside 0 to 31 belong to no mask.

#include <cstdint>
#include <initializer_list>

namespace Engine {

inline constexpr int LayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~std::uint32_t{0}); }
    static constexpr LayerMask Nothing() { return LayerMask(); }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask = mask.With(layer);
        return mask;
    }
    static constexpr LayerMask AllBut(std::initializer_list<int> layers) {
        return LayerMask(~Of(layers)._bits);
    }

    constexpr std::uint32_t Bits() const { return _bits; }
    constexpr bool Contains(int layer) const { return IsLayer(layer) && (_bits & Bit(layer)) != 0; }
    constexpr LayerMask With(int layer) const {
        return IsLayer(layer) ? LayerMask(_bits | Bit(layer)) : *this;
    }
    constexpr LayerMask Without(int layer) const {
        return IsLayer(layer) ? LayerMask(_bits & ~Bit(layer)) : *this;
    }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a._bits | b._bits); }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return LayerMask(a._bits & b._bits); }
    friend constexpr LayerMask operator~(LayerMask mask) { return LayerMask(~mask._bits); }
    friend constexpr bool operator==(LayerMask a, LayerMask b) = default;

private:
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }
    static constexpr std::uint32_t Bit(int layer) { return std::uint32_t{1} << layer; }

    std::uint32_t _bits = 0;
};

} // namespace Engine
