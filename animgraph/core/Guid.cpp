#include "animgraph/core/Guid.h"

#include <cstdint>
#include <random>

namespace Kinetra::Core {

std::string NewGuid() {
    // IDs only need to be unique, not repeatable, so they do not draw from the game's seeded generator.
    static std::mt19937_64 engine{std::random_device{}()};
    static constexpr char Hex[] = "0123456789abcdef";
    const std::uint64_t high = engine();
    const std::uint64_t low = engine();
    std::string text;
    text.reserve(36);
    for (int digit = 0; digit < 32; ++digit) {
        if (digit == 8 || digit == 12 || digit == 16 || digit == 20) text.push_back('-');
        const std::uint64_t half = digit < 16 ? high : low;
        unsigned nibble = static_cast<unsigned>((half >> (4 * (15 - digit % 16))) & 0xf);
        if (digit == 12) nibble = 4;                    // version 4: random
        if (digit == 16) nibble = 0x8 | (nibble & 0x3); // the RFC 4122 variant
        text.push_back(Hex[nibble]);
    }
    return text;
}

} // namespace Kinetra::Core
