#include "engine/animation/StateTimeSpan.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool StateTimeSpan::ReachesOnAnyLoop(double moment) const {
    if (!(to > from)) return false;
    const double firstLoopAfter = std::max(0.0, std::floor(from - moment) + 1.0);
    return moment + firstLoopAfter <= to;
}

std::vector<std::size_t> EventsPassed(const AnimatorState& state, const StateTimeSpan& span) {
    std::vector<std::size_t> passed;
    if (!(span.to > span.from)) return passed;
    if (!state.clip.loop) {
        for (std::size_t i = 0; i < state.events.size(); ++i) {
            if (span.Passes(state.events[i].time)) passed.push_back(i);
        }
        return passed;
    }
    // An event at 1 on one loop falls where the next loop's 0 does, so the walk starts a loop before
    // `from`'s. Loops are counted in whole numbers, which keeps the walk finite even where doubles no
    // longer step by 1.
    const double firstLoop = std::max(0.0, std::floor(span.from) - 1.0);
    const auto loops = static_cast<long long>(std::floor(span.to) - firstLoop) + 1;
    for (long long loop = 0; loop < loops; ++loop) {
        const double loopStart = firstLoop + static_cast<double>(loop);
        for (std::size_t i = 0; i < state.events.size(); ++i) {
            if (span.Passes(loopStart + state.events[i].time)) passed.push_back(i);
        }
    }
    return passed;
}

} // namespace Engine
