#pragma once
// The write rule of the observable values: a subscriber may write the value again while it is being
// told, and every subscriber must end up told the value actually held. A write made during a dispatch
// only stores the value; the outer write then tells everyone again, until the value stays as told.

#include <utility>

namespace Vantor::Core::detail {

// Calls `tell(value)` for `held` until a round leaves it as it was told. `dispatching` marks the
// rounds, so that a write from inside one (SettledDispatch called again) returns at once.
template <class T, class Tell>
void SettledDispatch(const T& held, bool& dispatching, Tell&& tell) {
    if (dispatching) return;
    dispatching = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{dispatching};
    for (;;) {
        const T told = held;
        tell(told);
        if (held == told) return;
    }
}

} // namespace Vantor::Core::detail
