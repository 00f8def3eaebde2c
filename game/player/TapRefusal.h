#pragma once
// Why a tap over the fight threw no punch, as the trace and the interface's cues name it.

#include <string_view>

namespace Fendra::Player {

enum class TapRefusal {
    // The stamina gauge is overheated and must cool down first.
    Overheated = 0,
    // The punch playing has not yet played far enough to be cut short.
    TooEarly = 1,
    Dodging = 2,
    // Hit and still reeling from it.
    Damaged = 3,
    // The enemy's super punch is coming: taps serve the timing bar.
    Listening = 4,
    // No fight is going on, or the player is out of it.
    NotInPlay = 5
};

constexpr std::string_view TapRefusalName(TapRefusal reason) {
    switch (reason) {
    case TapRefusal::Overheated:
        return "overheated";
    case TapRefusal::TooEarly:
        return "too_early";
    case TapRefusal::Dodging:
        return "dodging";
    case TapRefusal::Damaged:
        return "damaged";
    case TapRefusal::Listening:
        return "listening";
    case TapRefusal::NotInPlay:
        return "not_in_play";
    }
    return "not_in_play";
}

} // namespace Fendra::Player
