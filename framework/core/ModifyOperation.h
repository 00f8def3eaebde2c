#pragma once
// How an amount changed; carried by the modify records of wallets and scores.

#include <cstdint>
#include <string_view>

namespace Vantor::Shared {

enum class ModifyOperation : std::int32_t {
    Add = 0,
    Remove = 1,
    // Also used when a value is set directly.
    Reset = 2,
};

// "Add", "Remove" or "Reset", as traces and logs print it.
constexpr std::string_view ModifyOperationName(ModifyOperation operation) {
    switch (operation) {
    case ModifyOperation::Add:
        return "Add";
    case ModifyOperation::Remove:
        return "Remove";
    case ModifyOperation::Reset:
        return "Reset";
    }
    return "Unknown";
}

} // namespace Vantor::Shared
