#pragma once
// How an amount changed; carried by the modify records of wallets and scores.

#include <cstdint>

namespace Vantor::Shared {

enum class ModifyOperation : std::int32_t {
    Add = 0,
    Remove = 1,
    // Also used when a value is set directly.
    Reset = 2,
};

} // namespace Vantor::Shared
